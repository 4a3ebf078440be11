/*
 * Checks the floors that multiply soldiers and the grounds that touches land on. Floors are built
 * from the real template, optionally with an edited value, initialised through their view and then
 * owned by a manager that finds them again by scene object. Grounds are tested by letting a
 * GroundView set up bare objects with different status components, and by casting rays at the two
 * template halves. Ground layers and tags matter because the ray test filters by the first and
 * tells the halves apart by the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/errors.h"
#include "engine/math/ray.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "game/definitions/game_define.h"
#include "game/structures/ground.h"
#include "game/structures/ground_status.h"
#include "game/structures/ground_view.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_manager.h"
#include "game/structures/multipul_floor_status.h"
#include "game/structures/multipul_floor_view.h"
#include "structure_fixture.h"

namespace HC {
namespace {

using structure_testing::StructureTest;

class FloorTest : public StructureTest {
  protected:
    /// A floor from the real template, its value changed when `value` is given.
    MultipulFloor* MakeFloor(const nlohmann::json& value = nullptr) {
        // A copy of the template's JSON is edited, so the loaded resource keeps its value for
        // later floors.
        nlohmann::json json = eng.resources().Load("Prefabs/Structures/MultipulFloor")->json();
        // Null is the default argument and means the template's value is left alone.
        if (!value.is_null())
            for (auto& component : json["components"])
                if (component["type"] == "MultipulFloorStatus")
                    component["settings"]["multipulValue"] = value;
        const engine::Template tmpl("FloorTest", "floor_test.json", json);
        engine::SceneObject* object = eng.Instantiate(tmpl);
        auto floor = std::make_unique<MultipulFloor>();
        // The view gets the raw pointer before ownership moves on; moving the unique_ptr does not
        // move the floor, so the pointer stays valid.
        object->GetComponent<MultipulFloorView>()->Init(floor.get());
        return manager.AddMultipulFloor(std::move(floor));
    }
    MultipulFloorManager manager;
};

TEST_F(FloorTest, FloorValueSaysHowManySoldiersOneBecomes) {
    // The unedited template must multiply by 2, as one added soldier is expected from it below.
    MultipulFloor* standard = MakeFloor();
    MultipulFloor* one = MakeFloor(1);
    MultipulFloor* four = MakeFloor(4);
    // The play loop adds multiplyValue - 1 soldiers: one, none and three.
    struct Case {
        MultipulFloor* floor;
        int added;
    };
    for (const Case& c : {Case{standard, 1}, Case{one, 0}, Case{four, 3}}) {
        // With three floors in the manager, the look-up has to match the exact object and cannot
        // just return the first.
        MultipulFloor* found = manager.GetMultipulFloor(c.floor->viewTransform()->gameObject());
        EXPECT_EQ(found, c.floor);
        EXPECT_EQ(found->multiplyValue() - 1, c.added);
    }
}

TEST_F(FloorTest, TemplateFloorIsATriggerOnTheFloorLayer) {
    MultipulFloor* floor = MakeFloor();
    engine::SceneObject* object = floor->viewTransform()->gameObject();
    EXPECT_EQ(object->layer(), GameDefine::Layer::MultipulFloor());
    auto* collider = object->GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    // A trigger reports overlaps without blocking, so soldiers can walk across the floor.
    EXPECT_TRUE(collider->isTrigger());
}

TEST_F(FloorTest, UnknownObjectFailsTheLookUp) {
    // A floor is present, so the failure comes from the comparison and not from an empty list.
    MakeFloor();
    engine::SceneObject* other = eng.CreateObject("NotAFloor");
    EXPECT_EQ(FailureOf([&] { manager.GetMultipulFloor(other); }), "multipu floor が存在しない");
}

TEST_F(FloorTest, ValueBelowOneFailsTheAsset) {
    try {
        // The value is rejected while the floor is being built; 1 is the lowest accepted, as the
        // test above shows.
        MakeFloor(0);
        FAIL() << "a floor value of 0 was accepted";
    } catch (const engine::AssetError& e) {
        // The error must name the offending setting, so that whoever edits the asset can find it.
        EXPECT_NE(std::string(e.what()).find("multipulValue"), std::string::npos) << e.what();
    }
}

class GroundTest : public StructureTest {};

TEST_F(GroundTest, GroundViewTakesTheLayerAndTheKindsTag) {
    struct Case {
        // A function per case, because the component type is a template argument and cannot be
        // stored as plain data.
        std::function<GroundStatus*(engine::SceneObject*)> add;
        std::string tag;
    };
    const Case cases[] = {
        {[](engine::SceneObject* o) { return o->AddComponent<GrassStatus>(); }, "GrassField"},
        {[](engine::SceneObject* o) { return o->AddComponent<RiverStatus>(); }, "RiverField"},
        {[](engine::SceneObject* o) { return o->AddComponent<ForestStatus>(); }, "ForestField"},
        {[](engine::SceneObject* o) { return o->AddComponent<WastelandStatus>(); },
         "WastelandField"},
        // The base kind names no tag: the object keeps its own.
        {[](engine::SceneObject* o) { return o->AddComponent<GroundStatus>(); }, "Own"},
        {[](engine::SceneObject*) { return nullptr; }, "Own"},
    };
    for (const Case& c : cases) {
        engine::SceneObject* object = eng.CreateObject("Ground");
        // Set beforehand, so that a kind without a tag can be seen to leave it alone.
        object->tag("Own");
        // The status must be on the object before the view's Init, which looks it up and hands it
        // to the ground.
        GroundStatus* status = c.add(object);
        Ground ground;
        object->AddComponent<GroundView>()->Init(&ground);
        EXPECT_EQ(object->layer(), GameDefine::Layer::Ground());
        EXPECT_EQ(object->tag(), c.tag);
        // Also covers the case without a status, where both sides are null.
        EXPECT_EQ(ground.groundStatus(), status);
    }
}

TEST_F(GroundTest, TouchRayMeetsTheGroundHalves) {
    struct Case {
        const char* name;
        const char* tag;
        float y;
    };
    for (const Case& c : {Case{"OwnGround", "Own", -4.0f}, Case{"EnemyGround", "Enemy", 4.0f}}) {
        engine::SceneObject* ground = Make(c.name, {0, c.y, 0});
        EXPECT_EQ(ground->tag(), c.tag);
        EXPECT_EQ(ground->layer(), GameDefine::Layer::Ground());
        ASSERT_NE(ground->GetComponent<GroundStatus>(), nullptr);
    }
    auto& physics = eng.GetSystem<engine::PhysicsWorld>();
    // The grounds were placed through their transforms and no physics step has run, so the
    // colliders must be brought up to date before the query.
    physics.SyncTransforms();
    // The mask takes one bit per layer, so the layer number is shifted into place.
    const int groundMask = 1 << GameDefine::Layer::Ground();
    for (const Case& c : {Case{"OwnGround", "Own", -4.0f}, Case{"EnemyGround", "Enemy", 4.0f}}) {
        // Starts in front of the ground at z -10 and points along +z, off centre: for the own half
        // it passes through (1, -3), for the enemy half (1, 5).
        const engine::Ray ray(engine::Vector3(1.0f, c.y + 1.0f, -10.0f),
                              engine::Vector3::forward());
        const auto hits = physics.GetRayIntersectionAll(ray, 100.0f, groundMask);
        // Exactly one hit means the halves do not overlap at these points.
        ASSERT_EQ(hits.size(), 1u) << c.name;
        EXPECT_EQ(hits[0].transform()->gameObject()->tag(), c.tag);
    }
}

}  // namespace
}  // namespace HC
