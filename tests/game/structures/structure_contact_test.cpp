// The structure templates as marching soldiers meet them: castle bodies, tent bodies and
// multiplying floors.
#include <gtest/gtest.h>

#include <memory>

#include "game/soldiers/solider_fixture.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/castle_view.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_manager.h"
#include "game/structures/multipul_floor_view.h"

namespace HC {
namespace {

class StructureContactTest : public HC::testing::SoliderTest {
  protected:
    engine::SceneObject* Instantiate(const std::string& name, engine::Vector3 position) {
        const engine::Template* tmpl = eng.resources().Load("Prefabs/Structures/" + name);
        EXPECT_NE(tmpl, nullptr) << name;
        engine::SceneObject* object = eng.Instantiate(*tmpl);
        object->transform()->position(position);
        return object;
    }
};

TEST_F(StructureContactTest, SoldierMarchingIntoTheEnemyCastleTouchesItsBody) {
    CastleManager castles;
    // The scene object belongs to the engine and the Castle model to the manager, which hands back
    // a raw pointer. Init ties the two together, so it must run before the soldier marches.
    engine::SceneObject* object = Instantiate("EnemyCastle", {0, 1.5f, 0});
    Castle* castle = castles.AddCastle(std::make_unique<Castle>(false));
    object->GetComponent<CastleView>()->Init(castle, true);
    Place(ArmyType::Own, 0, {0, 0, 0});
    Run(120);
    ASSERT_FALSE(events.contactCastle.empty());
    EXPECT_EQ(events.contactCastle[0].object, object);
    // The event carries only the scene object; the manager finds the model again from it, which
    // works because Init bound that model to the object.
    EXPECT_EQ(castles.GetCastle(events.contactCastle[0].object), castle);
}

// The Castle gets the same constructor argument as in the enemy test, so the template is what
// makes this castle the soldier's own.
TEST_F(StructureContactTest, SoldierOfTheCastlesOwnArmyIsNotReported) {
    CastleManager castles;
    engine::SceneObject* object = Instantiate("OwnCastle", {0, 1.5f, 0});
    object->GetComponent<CastleView>()->Init(castles.AddCastle(std::make_unique<Castle>(false)),
                                             true);
    Place(ArmyType::Own, 0, {0, 0, 0});
    Run(120);
    EXPECT_TRUE(events.contactCastle.empty());
}

TEST_F(StructureContactTest, SoldierWalkingOntoAFloorIsReportedOnce) {
    MultipulFloorManager floors;
    engine::SceneObject* object = Instantiate("MultipulFloor", {0, 1.0f, 0});
    auto floor = std::make_unique<MultipulFloor>();
    // The view takes the raw pointer while the test still owns the floor. Moving the unique_ptr
    // into the manager does not move the floor itself, so the view's pointer stays good.
    object->GetComponent<MultipulFloorView>()->Init(floor.get());
    MultipulFloor* raw = floors.AddMultipulFloor(std::move(floor));
    Place(ArmyType::Own, 0, {0, 0, 0});
    Run(150);
    // Exactly one report is expected although the run goes on after the soldier arrives. The check
    // is fatal because the next line indexes the list.
    ASSERT_EQ(events.floors.size(), 1u);
    EXPECT_EQ(floors.GetMultipulFloor(events.floors[0].object), raw);
    EXPECT_EQ(raw->multiplyValue(), 2);
}

}  // namespace
}  // namespace HC
