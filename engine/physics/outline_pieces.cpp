/*
 * Simplifies a closed loop and cuts it into pieces at vertices chosen by a hash of their own
 * coordinates. An edit in one place therefore leaves the boundary vertices elsewhere as they were,
 * and pieces there come out with the same vertices and hash. SameVertices then compares two vertex
 * runs exactly.
 */
#include "engine/physics/outline_pieces.h"

#include <algorithm>

#include "engine/core/bit_cast.h"

namespace engine::outline {

namespace {

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

uint64_t HashOf(Vector2 p) {
    return Mix((uint64_t{BitCast<uint32_t>(p.x)} << 32) | BitCast<uint32_t>(p.y));
}

bool IsBoundary(Vector2 p) {
    return HashOf(p) % kPieceSpacing == 0;
}

bool Straight(Vector2 before, Vector2 at, Vector2 after) {
    const Vector2 in = at - before;
    const Vector2 out = after - at;
    // The cross product must be exactly zero, with no tolerance. The positive dot product keeps
    // the tip of a spike that doubles back, and a vertex next to its own duplicate.
    return in.x * out.y - in.y * out.x == 0 && in.x * out.x + in.y * out.y > 0;
}

}  // namespace

void MergeStraightRuns(std::vector<Vector2>& loop) {
    const size_t n = loop.size();
    if (n < 3) return;
    // Each vertex is judged by its neighbours as they were: a straight run keeps its two ends.
    const Vector2 first = loop.front();
    // Both ends are read before the loop is compacted in place: once vertex 0 is dropped, a later
    // one overwrites its slot, yet the last vertex still needs it as neighbour.
    Vector2 before = loop.back();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 at = loop[i];
        const Vector2 after = i + 1 < n ? loop[i + 1] : first;
        if (!Straight(before, at, after)) loop[kept++] = at;
        before = at;
    }
    loop.resize(kept);
}

void SplitLoop(std::span<const Vector2> loop, std::vector<b2Vec2>& vertices,
               std::vector<Piece>& pieces) {
    const size_t n = loop.size();
    auto at = [&](size_t i) { return loop[i % n]; };
    // The first boundary starts the walk; a loop without one starts at its lowest vertex, so
    // that it is cut the same way wherever its list begins.
    size_t start = 0;
    while (start < n && !IsBoundary(loop[start])) ++start;
    if (start == n) {
        start = 0;
        for (size_t i = 1; i < n; ++i)
            if (loop[i].x < loop[start].x ||
                (loop[i].x == loop[start].x && loop[i].y < loop[start].y))
                start = i;
    }
    const size_t end = start + n;
    for (size_t from = start; from < end;) {
        // A long stretch without a boundary is cut here; the next boundary brings the cuts back
        // into step.
        const size_t limit = std::min(from + kMaxPieceEdges, end);
        size_t to = from + 1;
        while (to < limit && !IsBoundary(at(to))) ++to;
        Piece piece{0, static_cast<uint32_t>(vertices.size()), 0};
        // Each piece also stores the vertex before its first and the one after its last, so its
        // hash changes with those neighbours too. Adding n keeps the index from going below zero:
        // with n = 8, from = 0 and to = 3, i runs 7 to 12 and stores vertices 7, 0, 1, 2, 3, 4.
        for (size_t i = from + n - 1; i <= to + n + 1; ++i) {
            const Vector2 p = at(i);
            vertices.push_back({p.x, p.y});
            piece.hash = Mix(piece.hash ^ HashOf(p));
        }
        piece.count = static_cast<uint32_t>(vertices.size()) - piece.first;
        pieces.push_back(piece);
        from = to;
    }
}

// Runs of different length are unequal; the longer one is not read past the shorter.
bool SameVertices(std::span<const b2Vec2> a, std::span<const b2Vec2> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](b2Vec2 p, b2Vec2 q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace engine::outline
