// The region-ahead test from the regions' node grids against the physics world's ray query it
// stands in for.
#include "game/drawing/region_index.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "game/definitions/game_define.h"
#include "game/drawing/region_generator.h"

namespace HC {
namespace {

using engine::Vector3;

class RegionIndexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const engine::Template* tmpl = eng.resources().Load("Prefabs/Drawing/DrawableRegion");
        ASSERT_NE(tmpl, nullptr);
        object = eng.Instantiate(*tmpl, nullptr, true);
        object->transform()->position(Vector3(0.3f, -1.1f, -0.1f));
        region = object->GetComponent<RegionGenerator>();
        region->SetGrid(0.1f, 30, 20);
        region->Init();
    }

    /// What the soldiers' rays asked before: does a ray toward the camera meet a collider on
    /// the region layer.
    bool PhysicsSays(Vector3 origin) {
        eng.GetSystem<engine::PhysicsWorld>().GetRayIntersectionAll(
            engine::Ray(origin, -Vector3::forward()), std::numeric_limits<float>::infinity(),
            engine::PhysicsWorld::kAllLayers, hits);
        for (const engine::RaycastHit2D& hit : hits)
            if (hit.transform()->gameObject()->layer() == layer) return true;
        return false;
    }
    bool IndexSays(Vector3 origin) {
        return eng.GetSystem<RegionIndex>().AnyMeetsRayToCamera(origin, layer);
    }

    /// Compares both answers on a fine lattice over the region and around it; returns how
    /// many points met the region.
    int ExpectSameAnswers(float z) {
        int met = 0;
        for (float y = -2.4f; y <= 0.2f; y += 0.0173f)
            for (float x = -1.4f; x <= 2.0f; x += 0.0191f) {
                const Vector3 origin(x, y, z);
                const bool physics = PhysicsSays(origin);
                EXPECT_EQ(IndexSays(origin), physics) << "at " << x << ", " << y << ", " << z;
                met += physics;
            }
        return met;
    }

    engine::Engine eng{engine::EngineOptions{}};
    engine::SceneObject* object = nullptr;
    RegionGenerator* region = nullptr;
    int layer = GameDefine::Layer::DrawLineArea();
    std::vector<engine::RaycastHit2D> hits;
};

TEST_F(RegionIndexTest, AnswersAsTheRayQueryOverAFullAndACutRegion) {
    EXPECT_GT(ExpectSameAnswers(-0.05f), 1000);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-1.2f, 1.8f), y(-2.2f, 0.0f), radius(0.05f, 0.4f);
    for (int i = 0; i < 25; ++i)
        region->Cut(Vector3(x(random), y(random), 0), radius(random), ArmyType::Own);
    EXPECT_GT(ExpectSameAnswers(-0.05f), 100);
}

TEST_F(RegionIndexTest, NothingBehindTheRayOrOffTheFieldMeetsIt) {
    EXPECT_TRUE(IndexSays(Vector3(0.3f, -1.1f, -0.05f)));
    EXPECT_EQ(ExpectSameAnswers(-0.2f), 0)
        << "the region lies behind a ray starting nearer the camera";
    object->SetActive(false);
    EXPECT_EQ(ExpectSameAnswers(-0.05f), 0) << "an inactive region is met by nothing";
    object->SetActive(true);
    EXPECT_TRUE(IndexSays(Vector3(0.3f, -1.1f, -0.05f)));
}

}  // namespace
}  // namespace HC
