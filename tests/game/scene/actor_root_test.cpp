/*
 * Checks that the actor root keeps views in lists and that destroying its soldiers also destroys
 * its units. The engine is ticked before objects are counted, so that the destruction has taken
 * effect, while the lists are read straight after the call.
 */
#include "game/scene/actor_root.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/soldiers/solider_view.h"
#include "game/soldiers/unit_view.h"

namespace HC {
namespace {

class ActorRootTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    ActorRoot* root = eng.CreateObject("ActorRoot")->AddComponent<ActorRoot>();
};

TEST_F(ActorRootTest, DestroyOnEmptyListsDoesNothing) {
    root->DestroyOwnSoliders();
    eng.Tick();
    EXPECT_TRUE(root->soliderViewList().empty());
    EXPECT_TRUE(root->unitViewList().empty());
    // The one object left is the root itself.
    EXPECT_EQ(eng.objectCount(), 1);
}

TEST_F(ActorRootTest, DestroyOwnSolidersRemovesSoldiersAndUnitsButKeepsTheUnitList) {
    auto* soldier = eng.CreateObject("Soldier", root->transform())->AddComponent<SoliderView>();
    auto* unit = eng.CreateObject("Unit", root->transform())->AddComponent<UnitView>();
    root->AddSoliderView(soldier);
    root->AddUnitView(unit);
    root->DestroyOwnSoliders();
    EXPECT_TRUE(root->soliderViewList().empty());
    // Only the size is read: the entry stays in the list although its unit is about to be
    // destroyed, so the pointer must not be followed afterwards.
    EXPECT_EQ(root->unitViewList().size(), 1u);
    eng.Tick();
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(ActorRootTest, CannonViewsAreAppendedInOrder) {
    // Null entries will do, since only the list sizes are checked.
    root->AddEnemyCanonView(nullptr);
    root->AddCanonView({nullptr, nullptr});
    EXPECT_EQ(root->canonViewList().size(), 2u);
    EXPECT_EQ(root->enemyCanonViewList().size(), 1u);
}

}  // namespace
}  // namespace HC
