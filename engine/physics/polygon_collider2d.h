/// PolygonCollider2D: an area bounded by one or more closed paths (outlines). A point is inside
/// when it lies inside an odd number of paths (even-odd), so a path inside another is a hole.
/// For other bodies the collider is solid along its outlines only: each path becomes a Box2D
/// chain loop, wound so that its solid side faces away from the area; a body that starts
/// inside the area is not pushed out. As a trigger it reports bodies that touch an outline.
/// Ray and point queries use the even-odd area.
///
/// Paths are in the object's local x, y (offset and scale apply). Changing them is cheap: the
/// Box2D shape is rebuilt once before the next step or query, however many paths changed.
#pragma once

#include <box2d/b2_math.h>

#include <span>
#include <vector>

#include "engine/physics/collider2d.h"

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
    std::vector<std::vector<Vector2>> _loops;  // the build's cleaned loops, kept for the next
    std::vector<b2Vec2> _chainVertices;        // one loop handed to Box2D
    Vector2 _bodyMin{}, _bodyMax{};
};

}  // namespace engine
