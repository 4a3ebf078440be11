#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/grow_assign.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/physics/fixture_builder.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(PolygonCollider2D);

namespace {
// Box2D refuses chain edges shorter than its linear slop; keep a margin above it.
constexpr float kMinEdgeLength = 2 * b2_linearSlop;
// Outlines of one collider: a few, each of at most kCount points.
constexpr size_t kMaxPaths = 64;

bool BoxContains(Vector2 min, Vector2 max, Vector2 p) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

// A path with an area whose outline is too fine for Box2D's edges (a sliver left between
// cuts) becomes the smallest box Box2D takes around it, along its longest extent: the part
// stays solid where it is drawn instead of having no collider.
void SliverBox(std::span<const Vector2> path, std::vector<Vector2>& loop) {
    Vector2 a = path.front(), b = path.front();
    for (Vector2 p : path)
        for (Vector2 q : path)
            if ((q - p).sqrMagnitude() > (b - a).sqrMagnitude()) a = p, b = q;
    const float length = (b - a).magnitude();
    const Vector2 along = length > 0 ? (b - a) / length : Vector2{1, 0};
    const Vector2 across{-along.y, along.x};
    float half = kMinEdgeLength;
    for (Vector2 p : path) half = std::max(half, std::abs(Vector2::Dot(p - a, across)));
    const Vector2 start = a - along * half, end = b + along * half;
    loop.assign(
        {start - across * half, end - across * half, end + across * half, start + across * half});
}
}  // namespace

void PolygonCollider2D::pathCount(int count) {
    const size_t n = static_cast<size_t>(std::max(count, 0));
    if (_paths.size() < n) _paths.resize(n);
    // Shrinking only lowers _pathCount, so slots beyond it may hold old points. Going from 3 paths
    // to 1 and then to 2 would bring back the dropped path 1 without this clear.
    for (size_t i = _pathCount; i < n; ++i) _paths[i].clear();
    _pathCount = n;
    ShapeChanged();
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
    // Checked against pathCount(), not _paths.size(), because the list may hold spare slots that
    // are not in use.
    if (index < 0 || index >= pathCount())
        throw std::out_of_range("PolygonCollider2D::SetPath: path index " + std::to_string(index) +
                                " outside 0.." + std::to_string(pathCount() - 1));
    GrowAssign(_paths[index], points);
    ShapeChanged();
}

// The reference points into _paths: a pathCount call that grows the list or a Configure with
// "paths" can invalidate it.
const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount())
        throw std::out_of_range("PolygonCollider2D::GetPath: path index " + std::to_string(index) +
                                " outside 0.." + std::to_string(pathCount() - 1));
    return _paths[index];
}

void PolygonCollider2D::Configure(Settings& s) {
    Collider2D::Configure(s);
    if (!s.Has("paths")) return;
    const JsonReader paths = s.Reader()["paths"];
    if (!paths.json().is_array()) paths.Fail("expected an array of paths");
    // Parsed into a local list first, so an exception on a bad point leaves the current paths as
    // they were.
    std::vector<std::vector<Vector2>> parsed;
    const size_t pathCount = paths.ArraySize(kMaxPaths);
    for (size_t i = 0; i < pathCount; ++i) {
        const JsonReader points = paths[i];
        if (!points.json().is_array()) points.Fail("expected an array of [x, y] points");
        std::vector<Vector2>& path = parsed.emplace_back();
        const size_t pointCount = points.ArraySize(kCount.max);
        for (size_t k = 0; k < pointCount; ++k) path.push_back(points[k].Vec2(kCoordinate));
    }
    _paths = std::move(parsed);
    _pathCount = _paths.size();
    ShapeChanged();
}

void PolygonCollider2D::BuildFixtures(FixtureBuilder& builder) {
    Fit(builder, false);
}

bool PolygonCollider2D::RefitFixtures(FixtureBuilder& builder) {
    Fit(builder, true);
    return true;
}

void PolygonCollider2D::Fit(FixtureBuilder& builder, bool keep) {
    // The buffers of the last build are filled again: a region rebuilt after every cut
    // allocates only when it grew.
    const size_t n = _pathCount;
    if (_bodyPaths.size() < n) _bodyPaths.resize(n);
    _bodyPathCount = n;
    _bodyMin = {0, 0};
    _bodyMax = {0, 0};
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        BodyPath& bp = _bodyPaths[i];
        bp.points.clear();
        for (Vector2 p : _paths[i]) bp.points.push_back(builder.ToBody(p));
        if (bp.points.empty()) continue;
        bp.min = bp.max = bp.points.front();
        for (Vector2 p : bp.points) {
            bp.min = {std::min(bp.min.x, p.x), std::min(bp.min.y, p.y)};
            bp.max = {std::max(bp.max.x, p.x), std::max(bp.max.y, p.y)};
        }
        _bodyMin =
            any ? Vector2{std::min(_bodyMin.x, bp.min.x), std::min(_bodyMin.y, bp.min.y)} : bp.min;
        _bodyMax =
            any ? Vector2{std::max(_bodyMax.x, bp.max.x), std::max(_bodyMax.y, bp.max.y)} : bp.max;
        any = true;
    }

    // Each loop is wound so Box2D's solid side (right of each edge) faces out of the area:
    // counter-clockwise at an even nesting depth, clockwise around a hole.
    std::vector<std::vector<Vector2>>& loops = _loops;
    if (loops.size() < n) loops.resize(n);
    if (_sliver.size() < n) _sliver.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const std::vector<Vector2>& points = _bodyPaths[i].points;
        geometry2d::CleanLoop(points, kMinEdgeLength, loops[i]);
        outline::MergeStraightRuns(loops[i]);
        _sliver[i] =
            loops[i].size() < 3 && points.size() >= 3 && geometry2d::SignedArea(points) != 0;
        if (_sliver[i]) SliverBox(points, loops[i]);
    }
    _nextPieces.clear();
    _nextVertices.clear();
    for (size_t i = 0; i < n; ++i) {
        std::vector<Vector2>& loop = loops[i];
        if (loop.size() < 3) continue;
        // A sliver's box reaches beyond its path: it is placed by a point of the path.
        const Vector2 probe = _sliver[i] ? _bodyPaths[i].points.front() : loop.front();
        int depth = 0;
        for (size_t j = 0; j < n; ++j)
            if (j != i && loops[j].size() >= 3 &&
                BoxContains(_bodyPaths[j].min, _bodyPaths[j].max, probe) &&
                geometry2d::PathContains(loops[j], probe))
                ++depth;
        const bool counterClockwise = geometry2d::SignedArea(loop) > 0;
        if (counterClockwise != (depth % 2 == 0)) std::reverse(loop.begin(), loop.end());
        outline::SplitLoop(loop, _nextVertices, _nextPieces);
    }
    ReplaceChangedPieces(builder, keep);
}

void PolygonCollider2D::ReplaceChangedPieces(FixtureBuilder& builder, bool keep) {
    // A new piece equal to an old one takes over its fixture; the old ones left are destroyed
    // before the new ones are made.
    _oldFixtures.clear();
    // _oldFixtures[i] must belong to _pieces[i], as the lookup below uses one index for both.
    // Without keep, the cleared _pieces leave nothing to match and every piece gets a new fixture.
    if (keep)
        builder.TakeFixtures(_oldFixtures);
    else
        _pieces.clear();
    _oldByHash.clear();
    for (size_t i = 0; i < _pieces.size(); ++i)
        _oldByHash.emplace_back(_pieces[i].hash, static_cast<uint32_t>(i));
    std::sort(_oldByHash.begin(), _oldByHash.end());
    auto verticesOf = [](const std::vector<b2Vec2>& list, const outline::Piece& piece) {
        return std::span<const b2Vec2>(list.data() + piece.first, piece.count);
    };
    _keptFixtures.clear();
    for (const outline::Piece& piece : _nextPieces) {
        b2Fixture* kept = nullptr;
        // Index 0 makes the search land on the first entry of this hash. Old hashes 7, 3, 7 sort
        // to (3,1), (7,0), (7,2), so a new piece with hash 7 tries old piece 0 and then 2.
        auto it = std::lower_bound(_oldByHash.begin(), _oldByHash.end(),
                                   std::pair<uint64_t, uint32_t>(piece.hash, 0));
        for (; !kept && it != _oldByHash.end() && it->first == piece.hash; ++it) {
            b2Fixture*& candidate = _oldFixtures[it->second];
            // Equal hashes do not prove equal pieces, so the vertices are compared too. The swap
            // leaves null in _oldFixtures, which stops a second identical piece from taking the
            // same fixture and spares it from the destroy loop.
            if (candidate && outline::SameVertices(verticesOf(_pieceVertices, _pieces[it->second]),
                                                   verticesOf(_nextVertices, piece)))
                std::swap(kept, candidate);
        }
        _keptFixtures.push_back(kept);
    }
    for (b2Fixture* f : _oldFixtures)
        if (f) builder.Destroy(f);
    // Keep and Add are called in piece order, so that fixtures and pieces still line up at the
    // next refit.
    for (size_t k = 0; k < _nextPieces.size(); ++k) {
        if (_keptFixtures[k]) {
            builder.Keep(_keptFixtures[k]);
            continue;
        }
        const outline::Piece& piece = _nextPieces[k];
        const b2Vec2* v = _nextVertices.data() + piece.first;
        b2ChainShape chain;
        // The first and last vertices of a piece are only the neighbours Box2D uses for smooth
        // collision across the ends. With 6 vertices the chain is v[1]..v[4], with v[0] before it
        // and v[5] after it.
        chain.CreateChain(v + 1, static_cast<int32>(piece.count) - 2, v[0], v[piece.count - 1]);
        builder.Add(chain);
    }
    // Both lists are swapped together because piece.first is an offset into its own vertex list.
    // The old buffers become the next build's scratch space.
    std::swap(_pieces, _nextPieces);
    std::swap(_pieceVertices, _nextVertices);
}

bool PolygonCollider2D::ContainsPoint(Vector2 worldPoint) const {
    if (!box2dBody() || _bodyPathCount == 0) return false;
    const Vector2 p = FromB2(b2MulT(box2dBody()->GetTransform(), ToB2(worldPoint)));
    if (!BoxContains(_bodyMin, _bodyMax, p)) return false;
    bool inside = false;
    for (size_t i = 0; i < _bodyPathCount; ++i) {
        const BodyPath& bp = _bodyPaths[i];
        // Each path that holds the point flips the result: a point in a hole is in two paths and
        // ends up outside.
        if (BoxContains(bp.min, bp.max, p) && geometry2d::PathContains(bp.points, p))
            inside = !inside;
    }
    return inside;
}

}  // namespace engine
