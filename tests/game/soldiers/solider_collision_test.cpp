/*
 * Checks what a soldier reports when its body meets a multiplying floor or a castle, and when it
 * must stay silent. Boxes on the matching layers are put in the path of marching soldiers, frames
 * are run, and the lists of the fixture's event recorder are compared with what should have been
 * touched. The isIncrease flag links the floor cases: it marks a soldier that has been counted and
 * is cleared when it leaves the floor.
 */
#include "game/soldiers/solider_collision.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "solider_fixture.h"

namespace HC::testing {
namespace {

constexpr int kInfantry = GameDefine::Solider::InfantryType;

class SoliderCollisionTest : public SoliderTest {
  protected:
    engine::SceneObject* Box(int layer, std::string_view tag, engine::Vector2 at,
                             engine::Vector2 size, bool trigger) {
        engine::SceneObject* object = eng.CreateObject("Box");
        object->layer(layer);
        object->tag(std::string(tag));
        object->transform()->position(engine::Vector3(at.x, at.y, 0));
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->isTrigger(trigger);
        box->size(size);
        return object;
    }
};

TEST_F(SoliderCollisionTest, AFloorMultipliesASoldierOnceUntilItLeaves) {
    engine::SceneObject* floor =
        Box(GameDefine::Layer::MultipulFloor(), "Untagged", {0, 0.5f}, {1, 0.4f}, true);
    Solider* walker = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    // Starts inside the floor, which spans y 0.3 to 0.7, with the second argument of
    // BeginBattleField set to true. The single event expected below therefore also proves that
    // this soldier reports nothing.
    Solider* produced = Make(ArmyType::Own, kInfantry, UnitSide::Offence, false);
    produced->BeginBattleField({0.2f, 0.5f, 0}, true);  // made by the floor: already counted

    RunUntil([&] { return !events.floors.empty(); }, 60);
    ASSERT_EQ(events.floors.size(), 1u);
    EXPECT_EQ(events.floors[0].object, floor);
    EXPECT_EQ(events.floors[0].solider, walker);
    EXPECT_TRUE(walker->isIncrease());
    RunUntil([&] { return !walker->isIncrease(); }, 60);
    EXPECT_FALSE(walker->isIncrease()) << "cleared when it leaves the floor";
    // Extra frames after the flag is cleared, so that a late second report would show up.
    Run(30);
    EXPECT_EQ(events.floors.size(), 1u);
}

TEST_F(SoliderCollisionTest, TouchingTheOtherArmysCastleIsReportedEveryStep) {
    // The castles are solid and each stands straight ahead of one soldier, at x = -1 and x = 1, so
    // both soldiers make contact and only the tag of the box differs.
    engine::SceneObject* ownCastleBody =
        Box(GameDefine::Layer::Castle(), GameDefine::Tag::Own, {-1, 0.6f}, {0.6f, 0.4f}, false);
    engine::SceneObject* enemyCastleBody =
        Box(GameDefine::Layer::Castle(), GameDefine::Tag::Enemy, {1, 0.6f}, {0.6f, 0.4f}, false);
    Place(ArmyType::Own, kInfantry, {-1, 0, 0});  // walks into its own castle
    Solider* nearEnemy = Place(ArmyType::Own, kInfantry, {1, 0, 0});
    Run(60);
    int enemyContacts = 0;
    for (const auto& e : events.contactCastle) {
        EXPECT_NE(e.object, ownCastleBody) << "its own castle is not attacked";
        if (e.object == enemyCastleBody && e.solider == nearEnemy) ++enemyContacts;
    }
    // One report on first touch would give a count of 1, so more than 5 shows that the report
    // repeats while contact lasts.
    EXPECT_GT(enemyContacts, 5) << "reported at every step while touching";
}

TEST_F(SoliderCollisionTest, NothingIsReportedBeforeBindingOrForTheDead) {
    Box(GameDefine::Layer::MultipulFloor(), "Untagged", {0, 0}, {1, 1}, true);
    Solider* unbound = Make(ArmyType::Own, kInfantry, UnitSide::Offence, false);
    // Make has already bound the recorder, so it has to be unbound here before the soldier enters
    // the floor.
    unbound->Bind(nullptr);
    unbound->BeginBattleField({0, 0, 0}, false);
    Solider* dead = Place(ArmyType::Own, kInfantry, {0.3f, 0, 0});
    // Full damage lands before any frame runs, so the soldier is dead by the first physics step
    // although it stands inside the floor.
    dead->DamageFromActor(GameDefine::Solider::DefaultHp);
    Run(10);
    EXPECT_TRUE(events.floors.empty());
    // Without a receiver the soldier is not marked as counted either.
    EXPECT_FALSE(unbound->isIncrease());
}

}  // namespace
}  // namespace HC::testing
