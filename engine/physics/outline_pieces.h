// Cutting a region's outline loops into Box2D chain pieces (internal to engine/physics).
//
// An outline is hundreds of edges; a cut changes a few of them. Built as one chain loop, every
// cut would replace all of them (new broad-phase proxies, every contact with them lost). Cut
// into pieces of a few edges, only the pieces a cut touched change. Piece boundaries sit at
// vertices picked by their position, not by their place in the loop, so a change elsewhere in
// the outline (or a loop that starts at another vertex) leaves them where they were.
#pragma once

#include <box2d/b2_math.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine::outline {

/// Average and largest number of edges in a piece.
inline constexpr int kPieceSpacing = 8;
inline constexpr int kMaxPieceEdges = 16;

/// One piece: `count` vertices from `first` in its vertex list, the loop's vertex before the
/// piece and the one after it (Box2D's ghost vertices) at both ends. The edges between the
/// inner vertices collide exactly as they did inside the loop.
struct Piece {
    uint64_t hash;  // of the vertices, ghosts included
    uint32_t first;
    uint32_t count;
};

/// Drops every vertex that lies on the straight line from its neighbour before to the one
/// after it (going on, not turning back): one long edge instead of many short ones. The outline
/// stays the same line.
void MergeStraightRuns(std::vector<Vector2>& loop);

/// Appends the pieces of `loop` (closed, at least three vertices, no zero-length edge) to
/// `pieces`, their vertices to `vertices`, in the loop's order and direction.
void SplitLoop(std::span<const Vector2> loop, std::vector<b2Vec2>& vertices,
               std::vector<Piece>& pieces);

/// Whether two pieces have the same vertices.
bool SameVertices(std::span<const b2Vec2> a, std::span<const b2Vec2> b);

}  // namespace engine::outline
