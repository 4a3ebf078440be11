/*
 * Exercises SoliderManager with soldiers built from the real templates: field limits, free
 * soldiers, the front line, the enemy's delayed march, cannon damage, settlement and the frame
 * update. Add builds a soldier through the base fixture's Make and passes its ownership to the
 * manager's own, enemy or pool list. Many tests then call the manager directly and read the result
 * without running a frame. When frames do run, the driver component calls the manager's update.
 */
#include "game/soldiers/solider_manager.h"

#include <gtest/gtest.h>

#include "game/definitions/tuning_keys.h"
#include "game/soldiers/actor_animation.h"
#include "game/soldiers/solider_constants.h"
#include "solider_fixture.h"

namespace HC::testing {
namespace {

constexpr int kInfantry = GameDefine::Solider::InfantryType;
constexpr int kArcher = GameDefine::Solider::ArcherType;
constexpr int kCavalry = GameDefine::Solider::CavalryType;
constexpr float kHp = GameDefine::Solider::DefaultHp;

enum class List { Own, Enemy, Pool };

class SoliderManagerTest : public SoliderTest {
  protected:
    void SetUp() override {
        // The base SetUp comes first because it initialises the tuning and creates the driver. The
        // base callback updates the soldiers in driven one by one, so it is replaced below by one
        // that goes through the manager.
        SoliderTest::SetUp();
        manager = std::make_unique<SoliderManager>();
        driven.clear();
        driver->onUpdate = [this] { manager->UpdateFromController(); };
    }
    /// A soldier of the manager's list (made as Make does).
    Solider* Add(List list, int kind, UnitSide side = UnitSide::Offence, bool onField = false,
                 engine::Vector3 at = {}) {
        // The lambda holds list by reference, so it is valid only while Add runs. If it were not
        // cleared after Make, a later direct Make would read a dead variable.
        adopt = [&](std::unique_ptr<Solider> s) {
            if (list == List::Own) manager->AddOwnSolider(std::move(s));
            if (list == List::Enemy) manager->AddEnemySolider(std::move(s));
            if (list == List::Pool) manager->AddPoolEnemySolider(std::move(s));
        };
        const ArmyType army = list == List::Own ? ArmyType::Own : ArmyType::Enemy;
        Solider* s = Make(army, kind, side, onField, at);
        adopt = nullptr;
        driven.clear();
        return s;
    }
    /// Hp down to 0 and the death clip played out: the soldier is back in its pool.
    void KillAndRecycle(Solider* s) {
        s->DamageFromActor(kHp);
        // Waits at most 120 frames and drops the returned count, so the assertion below is what
        // reports a soldier that never came back. A failing ASSERT leaves only this helper, and
        // the calling test goes on.
        RunUntil([&] { return s->canGenerate(); }, 120);
        ASSERT_TRUE(s->canGenerate());
    }
    std::unique_ptr<SoliderManager> manager;
};

TEST_F(SoliderManagerTest, TheFieldLimitCountsOwnSoldiersOnTheField) {
    ASSERT_EQ(manager->maxBattleFieldCount(), GameDefine::Solider::DefaultMaxBattleFieldCount);
    std::vector<Solider*> placed;
    for (int i = 0; i < manager->maxBattleFieldCount(); ++i) {
        EXPECT_TRUE(manager->CanGenerateSolider()) << i;
        Solider* s = Add(List::Own, kInfantry);
        s->BeginBattleField({-2.5f + 0.1f * i, -4, 0}, false);
        placed.push_back(s);
    }
    Add(List::Own, kInfantry);  // one more waits in the pool: not counted
    EXPECT_FALSE(manager->CanGenerateSolider());
    // No frame runs between the blow and the check: a soldier whose hp reaches 0 stops counting at
    // once, before its death clip has played.
    placed[7]->DamageFromActor(kHp);
    EXPECT_TRUE(manager->CanGenerateSolider());
}

TEST_F(SoliderManagerTest, TheEnemyLimitCountsTheEnemyAndPoolLists) {
    // The driver's callback dereferences manager, so no frame may run until a new one is made. The
    // preference is stored before Init reads the tuning, and the new manager comes last so that it
    // has the changed limit.
    manager = nullptr;
    const int limit = static_cast<int>(FindTuningKey("MaxBattleFieldCount")->min);
    eng.prefs().SetInt(GameDefine::PrefsKey::MaxBattleFieldCount, limit);
    tuning->Init();
    manager = std::make_unique<SoliderManager>();
    ASSERT_EQ(manager->maxBattleFieldCount(), limit);
    Solider* enemy = Add(List::Enemy, kInfantry, UnitSide::Offence, true, {0, 3, 0});
    // Starting at 2 leaves the field one enemy short of the limit: with a limit of 5, i takes 2, 3
    // and 4, which makes 4 with the enemy above. The pool soldier below fills the last place.
    for (int i = 2; i < limit; ++i)
        Add(List::Enemy, kInfantry, UnitSide::Offence, true, {-2.5f + 0.3f * i, 4, 0});
    EXPECT_TRUE(manager->CanSpawnEnemyUnit());
    Solider* pooled = Add(List::Pool, kInfantry);
    pooled->BeginBattleField({1, 3, 0}, false);
    EXPECT_FALSE(manager->CanSpawnEnemyUnit());
    Add(List::Own, kInfantry)->BeginBattleField({0, -3, 0}, false);
    EXPECT_FALSE(manager->CanSpawnEnemyUnit());
    EXPECT_TRUE(manager->CanGenerateSolider());
    enemy->DamageFromActor(kHp);
    EXPECT_TRUE(manager->CanSpawnEnemyUnit());
}

TEST_F(SoliderManagerTest, FreeSoldiersAreHandedOutFirstOfTheirKind) {
    // Added before the other archer, so list order makes it the first choice once it is free
    // again.
    Solider* defender = Add(List::Own, kArcher, UnitSide::CastleDefence, true, {0, -5, 0});
    Solider* infantry = Add(List::Own, kInfantry);
    Solider* archer = Add(List::Own, kArcher);
    Solider* cavalry = Add(List::Own, kCavalry);
    Solider* pooledEnemy = Add(List::Pool, kCavalry);

    EXPECT_EQ(manager->GetOwnSolider(kInfantry), infantry);
    EXPECT_EQ(manager->GetOwnSolider(kArcher), archer) << "a defender on the field is not free";
    EXPECT_EQ(manager->GetOwnSolider(kCavalry), cavalry);
    EXPECT_EQ(manager->GetPoolEnemySolider(kCavalry), pooledEnemy);
    EXPECT_EQ(manager->GetPoolEnemySolider(kInfantry), nullptr);

    infantry->BeginBattleField({0, -3, 0}, false);
    EXPECT_EQ(manager->GetOwnSolider(kInfantry), nullptr);

    // A castle defender that died comes back as the first free archer.
    KillAndRecycle(defender);
    EXPECT_EQ(manager->GetOwnSolider(kArcher), defender);
    defender->BeginBattleField({0, -3, 0}, false);
    EXPECT_EQ(defender->unitSide(), UnitSide::Offence);
}

TEST_F(SoliderManagerTest, TheFrontLineRisesOnlyAndIsClamped) {
    Solider* s = Add(List::Own, kInfantry);
    EXPECT_FLOAT_EQ(manager->GetUpperOwnSoliderYPosition(),
                    SoliderConstants::InitUpperSoliderYPosition);
    struct Step {
        float y;
        float expected;
    };
    // The order of the steps matters, because the highest value carries over from call to call: -7
    // is raised to -6, -2 passes unchanged, 5 is cut to 3, and the later 0 and 4 leave it at 3.
    const Step steps[] = {{-7, -6}, {-2, -2}, {5, 3}, {0, 3}, {4, 3}};
    s->BeginBattleField({0, 0, 0}, false);
    for (const Step& step : steps) {
        s->viewTransform()->parent()->position(engine::Vector3(0, step.y, 0));
        EXPECT_FLOAT_EQ(manager->GetUpperOwnSoliderYPosition(), step.expected) << step.y;
    }
}

class DelayedOffenceTest : public SoliderManagerTest {
  protected:
    // Runs inside the base SetUp, before the manager is made. The 1.5 seconds become 75 frames,
    // which is 50 frames to the second.
    void StorePrefs(engine::Prefs& prefs) override {
        prefs.SetFloat(GameDefine::PrefsKey::EnemySoliderDelayOffenceSec, 1.5f);
    }
};

TEST_F(DelayedOffenceTest, TheEnemyMarchesOnThe76thUpdateAfterADelayOf75Frames) {
    EXPECT_EQ(manager->delayOffenceFrames(), 75);
    Solider* own = Add(List::Own, kInfantry, UnitSide::Offence, true, {0, -3, 0});
    Solider* enemy = Add(List::Enemy, kInfantry, UnitSide::Offence, true, {0, 3, 0});
    Solider* guard = Add(List::Enemy, kInfantry, UnitSide::Defence, true, {1, 3, 0});
    manager->BeginMarchBattleFieldOffenceSoliders();
    EXPECT_EQ(own->currentState(), &own->march());
    EXPECT_EQ(enemy->currentState(), nullptr);
    // Direct calls count the updates exactly: after 75 the enemy still has no state, and the 76th
    // starts its march. The own soldier needed none, and the Defence guard ends in stayPlace.
    for (int update = 1; update <= 75; ++update) manager->UpdateFromController();
    EXPECT_EQ(enemy->currentState(), nullptr);
    EXPECT_TRUE(manager->isDelayEnemySoliderMarch());
    manager->UpdateFromController();
    EXPECT_EQ(enemy->currentState(), &enemy->march());
    EXPECT_FALSE(manager->isDelayEnemySoliderMarch());
    EXPECT_EQ(guard->currentState(), &guard->stayPlace());
}

TEST_F(SoliderManagerTest, WithoutADelayBothArmiesMarchWhenPlayBegins) {
    Solider* enemy = Add(List::Enemy, kInfantry, UnitSide::Offence, true, {0, 3, 0});
    manager->BeginMarchBattleFieldOffenceSoliders();
    EXPECT_EQ(enemy->currentState(), &enemy->march());
}

TEST_F(SoliderManagerTest, ALandingCannonballHurtsEnemiesWithinItsReachOnce) {
    Solider* near = Add(List::Enemy, kInfantry, UnitSide::Defence, true, {0, 3, 0});
    Solider* pooled = Add(List::Pool, kInfantry);
    // At 0.2 off on both axes this soldier is about 0.28 from the impact at (0, 3) and is hurt,
    // while the one at 0.31 is not. The own soldier stands on the very spot and keeps its hp.
    pooled->BeginBattleField({0.2f, 3.2f, 0}, false);
    Solider* far = Add(List::Enemy, kInfantry, UnitSide::Defence, true, {0.31f, 3, 0});
    Solider* own = Add(List::Own, kInfantry, UnitSide::Defence, true, {0, 3, 0});
    manager->CheckLandingCanonDamage({0, 3});
    const float hurt = kHp - manager->canonAttack();
    EXPECT_FLOAT_EQ(near->soliderStatus()->hp(), hurt);
    EXPECT_FLOAT_EQ(pooled->soliderStatus()->hp(), hurt);
    EXPECT_FLOAT_EQ(far->soliderStatus()->hp(), kHp);
    EXPECT_FLOAT_EQ(own->soliderStatus()->hp(), kHp);
}

TEST_F(SoliderManagerTest, SettlementGivesWinnersAndLosersTheirPoses) {
    Solider* own = Add(List::Own, kInfantry, UnitSide::Defence, true, {0, -3, 0});
    Solider* enemy = Add(List::Enemy, kInfantry, UnitSide::Defence, true, {0, 3, 0});
    Solider* pooled = Add(List::Pool, kInfantry);
    pooled->BeginBattleField({1, 3, 0}, false);
    Solider* waiting = Add(List::Own, kInfantry);
    manager->Bind(&events);
    // True means the own army won, so own soldiers get Victory and those of both enemy lists get
    // Defeat.
    manager->BeginSettlement(true);
    EXPECT_EQ(own->currentState(), &own->settlement());
    EXPECT_EQ(enemy->currentState(), &enemy->settlement());
    EXPECT_EQ(pooled->currentState(), &pooled->settlement());
    EXPECT_EQ(waiting->currentState(), &waiting->stayPlace()) << "off the field: untouched";
    auto animation = [](Solider* s) {
        return Object(s)->GetComponent<ActorAnimation>()->lastTrigger();
    };
    EXPECT_EQ(animation(own), GameDefine::SoliderAnimationTrigger::Victory);
    EXPECT_EQ(animation(enemy), GameDefine::SoliderAnimationTrigger::Defeat);
    EXPECT_EQ(animation(pooled), GameDefine::SoliderAnimationTrigger::Defeat);
}

TEST_F(SoliderManagerTest, TheUpdateRunsOnlySoldiersOnTheField) {
    Solider* placed = Add(List::Pool, kInfantry);
    placed->BeginBattleField({0, 3, 0}, false);
    Solider* waiting = Add(List::Pool, kInfantry);
    const float waitingY = waiting->viewTransform()->position().y;
    Run(30);
    // In 30 frames the placed soldier must come down from y 3 by more than 0.2. The waiting one is
    // in the same list, so only being off the field keeps it still.
    EXPECT_LT(placed->viewTransform()->position().y, 2.8f);
    EXPECT_FLOAT_EQ(waiting->viewTransform()->position().y, waitingY);
}

}  // namespace
}  // namespace HC::testing
