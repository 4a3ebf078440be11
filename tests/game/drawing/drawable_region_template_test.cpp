// The drawable region template: its surface, wall and collider after set-up and after cuts.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/ray.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/mesh_filter.h"
#include "game/definitions/game_define.h"
#include "game/drawing/mesh_generator.h"
#include "game/drawing/region_generator.h"

namespace HC {
namespace {

using engine::Vector2;
using engine::Vector3;

// Instantiates the drawable region template in a fresh engine for each test and checks that the
// generated lists, the render meshes and the physics collider describe one shape. SetUp finds the
// components and runs Init; the tests then cut the region and read the results back. Solid asks
// the physics world, so it shows what other bodies meet and not what the generator holds. The last
// test swaps in a small grid and runs Init again before cutting.
class DrawableRegionTemplateTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    engine::SceneObject* root = nullptr;
    RegionGenerator* region = nullptr;
    MeshGenerator* mesh = nullptr;
    engine::PolygonCollider2D* collider = nullptr;

    void SetUp() override {
        const engine::Template* t = eng.resources().Load("Prefabs/Drawing/DrawableRegion");
        ASSERT_NE(t, nullptr);
        root = eng.Instantiate(*t);
        region = root->GetComponent<RegionGenerator>();
        mesh = root->GetComponent<MeshGenerator>();
        collider = root->GetComponentInChildren<engine::PolygonCollider2D>();
        ASSERT_TRUE(region && mesh && collider);
        region->Init();
    }
    engine::PhysicsWorld& physics() { return eng.GetSystem<engine::PhysicsWorld>(); }
    bool Solid(Vector2 p) {
        // The mask holds the single bit of the region's layer, so a collider on another layer does
        // not count as solid.
        return physics().OverlapPoint(p, 1 << GameDefine::Layer::DrawLineArea()) != nullptr;
    }
    // Nine overlapping cuts on a 0.1 lattice widen one round cut: along x the hole reaches at most
    // 0.1 + 0.35 = 0.45 from the centre.
    void CutHole(Vector2 centre) {
        for (float dx : {-0.1f, 0.0f, 0.1f})
            for (float dy : {-0.1f, 0.0f, 0.1f})
                region->Cut(Vector3(centre.x + dx, centre.y + dy, 0), 0.35f, ArmyType::Enemy);
    }
};

// Copies a span into a vector, because std::span has no operator== for EXPECT_EQ to use.
template <class T>
std::vector<T> Vec(std::span<const T> items) {
    return {items.begin(), items.end()};
}

TEST_F(DrawableRegionTemplateTest, SetUpGivesTheSurfaceTheWallAndOneColliderPath) {
    EXPECT_EQ(collider->gameObject()->layer(), GameDefine::Layer::DrawLineArea());
    EXPECT_FALSE(collider->isTrigger());
    const engine::Mesh* surface = root->GetComponent<engine::MeshFilter>()->mesh();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->vertices(), Vec(mesh->verticeList()));
    EXPECT_EQ(surface->triangles(), Vec(mesh->triangleList()));
    // The normals are those recalculated from the triangles.
    engine::Mesh recalculated;
    recalculated.vertices(surface->vertices());
    recalculated.triangles(surface->triangles());
    recalculated.RecalculateNormals();
    EXPECT_EQ(surface->normals(), recalculated.normals());
    const engine::Mesh* wall =
        root->transform()->Find("Grass")->gameObject()->GetComponent<engine::MeshFilter>()->mesh();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->vertices(), Vec(mesh->grassVertices()));
    EXPECT_EQ(wall->triangles(), Vec(mesh->grassTriangles()));
    // The wall runs from the surface (z = 0 locally) down to the ground, 0.1 further along +z.
    EXPECT_EQ(wall->vertices()[0].z, 0.0f);
    EXPECT_FLOAT_EQ(wall->vertices()[2].z, 0.1f);
    ASSERT_EQ(collider->pathCount(), 1);
    EXPECT_EQ(collider->GetPath(0), Vec(mesh->path(0)));
    engine::Mesh wallRecalculated;
    wallRecalculated.vertices(wall->vertices());
    wallRecalculated.triangles(wall->triangles());
    wallRecalculated.RecalculateNormals();
    // The loop indexes both lists, so their sizes must match first. The wall's normals get a
    // tolerance of 1e-6, where the surface's had to be exactly equal.
    ASSERT_EQ(wall->normals().size(), wallRecalculated.normals().size());
    for (size_t i = 0; i < wall->normals().size(); ++i)
        EXPECT_LT((wall->normals()[i] - wallRecalculated.normals()[i]).magnitude(), 1e-6f) << i;
}

TEST_F(DrawableRegionTemplateTest, RegionIsSolidForSoldiersAndMetByRays) {
    const int actor = eng.NameToLayer("Actor");
    ASSERT_GE(actor, 0);
    EXPECT_FALSE(physics().GetIgnoreLayerCollision(actor, GameDefine::Layer::DrawLineArea()));
    EXPECT_TRUE(Solid(Vector2(0, 0)));
    // The solid edge is at x = 2.88, so this point lies 0.08 inside it and the next one 0.07
    // outside.
    EXPECT_TRUE(Solid(Vector2(2.8f, 1.8f)));
    EXPECT_FALSE(Solid(Vector2(2.95f, 0)));  // beyond the solid part's edge at 2.95 − 0.07
    // A ray from the camera along +z meets the region in its plane.
    auto hits =
        physics().GetRayIntersectionAll(engine::Ray(Vector3(0.5f, 0.5f, -10), Vector3(0, 0, 1)));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].collider, collider);
}

TEST_F(DrawableRegionTemplateTest, HoleCutInTheMiddleOpensTheCollider) {
    CutHole(Vector2(0, 0));
    ASSERT_EQ(collider->pathCount(), 2);  // the outer edge and the hole's
    EXPECT_EQ(collider->GetPath(1), Vec(mesh->path(1)));
    EXPECT_FALSE(Solid(Vector2(0, 0)));
    EXPECT_TRUE(Solid(Vector2(1.0f, 0)));
    const engine::Mesh* surface = root->GetComponent<engine::MeshFilter>()->mesh();
    engine::Mesh recalculated;
    recalculated.vertices(surface->vertices());
    recalculated.triangles(surface->triangles());
    recalculated.RecalculateNormals();
    EXPECT_EQ(surface->normals(), recalculated.normals());
}

TEST_F(DrawableRegionTemplateTest, ShapeIsHandedOverOnlyWhenItChanged) {
    // The pointer is fetched once and read again after the cuts, so the region is expected to
    // refill this mesh in place and not to replace it.
    const engine::Mesh* surface = root->GetComponent<engine::MeshFilter>()->mesh();
    const unsigned revision = surface->revision();
    region->Cut(Vector3(20, 20, 0), 0.35f, ArmyType::Enemy);
    EXPECT_EQ(surface->revision(), revision);
    region->Cut(Vector3(0, 0, 0), 0.35f, ArmyType::Enemy);
    EXPECT_NE(surface->revision(), revision);
    EXPECT_EQ(surface->vertices(), Vec(mesh->verticeList()));
}

// Three cuts in a small region leave two diamonds, one 0.0035 across: too fine for Box2D's
// edges, it still collides (as the smallest box Box2D takes) where the mesh draws it.
TEST_F(DrawableRegionTemplateTest, EveryOutlinePartCutOutHasACollider) {
    // Of 8 × 3 nodes the outer ring is empty, which leaves one row of six solid nodes at x = -1.25
    // to 1.25. Init has to run again to build this grid.
    region->SetGrid(0.5f, 8, 3);
    region->Init();
    // Each entry packs a cut's centre in x and y and its radius in z. The node at x = -1.25 lies
    // 0.79828 from the third centre, a ratio of 0.70246 to the radius 1.1364. Solid ends at 0.7,
    // so its diamond is 2 × 0.5 × (1 - 0.7 / 0.70246) = 0.0035 across.
    for (Vector3 c : {Vector3(0.4962f, 0.096f, 0.8977f), Vector3(-2.1666f, 0.7262f, 0.4321f),
                      Vector3(-0.4521f, 0.0245f, 1.1364f)})
        region->Cut(Vector3(c.x, c.y, 0), c.z, ArmyType::Enemy);
    eng.Run(3);  // a fixed step brings the collider's pieces up to date
    ASSERT_EQ(collider->pathCount(), mesh->pathCount());
    ASSERT_EQ(collider->pathCount(), 2);
    float smallest = 1;
    for (int i = 0; i < collider->pathCount(); ++i) {
        EXPECT_EQ(collider->GetPath(i), Vec(mesh->path(i)));
        Vector2 min = mesh->path(i)[0], max = min;
        for (Vector2 p : mesh->path(i)) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
            // A speck on the drawn outline touches one of the region's edges (nothing else is
            // in this world).
            b2CircleShape speck;
            // This radius is the slack between drawing and collider: the sliver's box is larger
            // than the sliver, so the drawn points need not lie on the box's edge.
            speck.m_radius = 0.01f;
            b2Transform at;
            // Path points are relative to the region; using them as world positions holds while
            // the region stands at the origin.
            at.Set(b2Vec2(p.x, p.y), 0);
            bool touched = false;
            // b2TestOverlap takes one child index at a time, and a chain shape has one child per
            // edge, so the children are walked too.
            for (b2Body* body = physics().box2d().GetBodyList(); body; body = body->GetNext())
                for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
                        touched = touched || b2TestOverlap(&speck, 0, f->GetShape(), child, at,
                                                           body->GetTransform());
            EXPECT_TRUE(touched) << "part " << i << " at " << p.x << ", " << p.y;
        }
        smallest = std::min({smallest, max.x - min.x, max.y - min.y});
    }
    EXPECT_LT(smallest, 0.01f) << "the case still leaves a sliver";
}

}  // namespace
}  // namespace HC
