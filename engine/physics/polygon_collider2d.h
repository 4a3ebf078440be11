/// PolygonCollider2D: an area bounded by one or more closed paths (outlines). A point is inside
/// when it lies inside an odd number of paths (even-odd), so a path inside another is a hole.
/// For other bodies the collider is solid along its outlines only: each path becomes a closed
/// run of Box2D chain pieces, wound so that its solid side faces away from the area; a body
/// that starts inside the area is not pushed out. As a trigger it reports bodies that touch an
/// outline. Ray and point queries use the even-odd area. A path with an area too thin for
/// Box2D's edges (under 0.01 across) collides as the smallest box Box2D takes around it.
///
/// Paths are in the object's local x, y (offset and scale apply). Changing them is cheap: the
/// Box2D shape is brought up to date once before the next step or query, however many paths
/// changed, and only the pieces whose edges changed are replaced; the others keep their
/// fixtures and contacts (a body resting on an unchanged part of an outline stays in contact).
#pragma once

#include <box2d/b2_math.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/outline_pieces.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    INKFRONT_COMPONENT(PolygonCollider2D)
  public:
    int pathCount() const { return static_cast<int>(_pathCount); }
    /// Adds empty paths or drops the last ones.
    void pathCount(int count);
    /// Replaces path `index` (0 <= index < pathCount, else std::out_of_range). The path closes
    /// by itself: do not repeat the first point. Fewer than three distinct points give no area.
    void SetPath(int index, std::span<const Vector2> points);
    const std::vector<Vector2>& GetPath(int index) const;
    /// Settings: those of Collider2D and "paths" ([[[x, y], ...], ...]).
    void Configure(Settings& settings) override;

  protected:
    void BuildFixtures(FixtureBuilder& builder) override;
    bool RefitFixtures(FixtureBuilder& builder) override;
    bool ContainsPoint(Vector2 worldPoint) const override;

  private:
    struct BodyPath {
        std::vector<Vector2> points;  // in body space
        Vector2 min, max;
    };
    // The lists below only grow: the first _pathCount (_bodyPathCount) entries are in use, the
    // rest keep their room for a shape that splits into more pieces again (a region cut apart
    // and rebuilt whole, over and over).
    std::vector<std::vector<Vector2>> _paths;
    size_t _pathCount = 0;
    std::vector<BodyPath> _bodyPaths;  // the paths as last built
    size_t _bodyPathCount = 0;
    /// Builds the pieces of the paths; with `keep`, the fixtures of the last build whose piece
    /// is among them stay, the others are destroyed.
    void Fit(FixtureBuilder& builder, bool keep);
    /// Gives each of the next pieces a fixture: a kept one (with `keep`) or a new one.
    void ReplaceChangedPieces(FixtureBuilder& builder, bool keep);

    std::vector<std::vector<Vector2>> _loops;  // the build's cleaned loops, kept for the next
    std::vector<char> _sliver;                 // per loop of the build: a box around a sliver
    // The pieces as built, one fixture each in the same order, and the next build's.
    std::vector<outline::Piece> _pieces, _nextPieces;
    std::vector<b2Vec2> _pieceVertices, _nextVertices;
    // A refit's work lists: the last build's fixtures (null once taken), the old pieces in
    // the order of their hashes, and the fixture kept for each new piece.
    std::vector<b2Fixture*> _oldFixtures;
    std::vector<std::pair<uint64_t, uint32_t>> _oldByHash;
    std::vector<b2Fixture*> _keptFixtures;
    Vector2 _bodyMin{}, _bodyMax{};
};

}  // namespace engine
