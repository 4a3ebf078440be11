/*
 * Exercises castle hit points, look changes, spawn countdowns, cannonball landings and army
 * look-ups through a real CastleManager. A castle is built either on a bare object with a
 * recording view, or from its template with the view that belongs to it. Either way the manager
 * owns the castle and the tests keep a raw pointer into it. Damage goes in through the castle,
 * gauge and look changes come out at the view, and falls and spawns arrive in the fixture's
 * `events`, which is bound after Init. The recording view is shared by the recorded castles of a
 * test, so its lists do not say which castle reported.
 */
#include "game/structures/castle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/settings.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/slider.h"
#include "game/definitions/game_define.h"
#include "game/scene/hp_gauge_view.h"
#include "game/structures/castle_manager.h"
#include "game/structures/castle_status.h"
#include "game/structures/castle_view.h"
#include "game/structures/castle_view_events.h"
#include "structure_fixture.h"

namespace HC {
namespace {

using structure_testing::StructureTest;

/// Records what a castle tells its view.
class RecordingCastleView : public ICastleViewEvents, public IActorStatusEvents {
  public:
    // Values are fractions of the full hit points, kept in call order: 800 left of 2000 arrives as
    // 0.4.
    void OnHpGaugeValue(float gaugeValue) override { gauges.push_back(gaugeValue); }
    // The tests below read 1 as the damaged look and 2 as the destroyed one.
    void OnDisplayCastleViewState(int castleViewState) override {
        states.push_back(castleViewState);
    }
    std::vector<float> gauges;
    std::vector<int> states;
};

/// Castles bound to recording views, or built from the real templates.
class CastleTest : public StructureTest {
  protected:
    /// A castle of the army on a bare object, its view recorded.
    Castle* MakeRecorded(ArmyType army, bool canSpawnUnit, engine::Vector3 position = {}) {
        engine::SceneObject* object = eng.CreateObject("Castle");
        object->transform()->position(position);
        engine::SceneObject* spawn = eng.CreateObject("Spawn", object->transform());
        // The offset is local to the castle, so a castle at y 7.5 has its spawn point at 7.5 - 1.2
        // = 6.3.
        spawn->transform()->localPosition(engine::Vector3(0, -1.2f, 0));
        auto* status = object->AddComponent<CastleStatus>();
        // The army enters twice: through the configured settings, as a template would supply it,
        // and as an argument of Init.
        SetArmy(*status, army);
        status->Init(army, true);
        auto castle = std::make_unique<Castle>(canSpawnUnit);
        // The recorder implements both listener interfaces, so the one object fills both listener
        // arguments.
        castle->Init(object->transform(), spawn->transform(), status, &view, &view);
        castle->Bind(&events);
        // Ownership passes to the manager here; the returned pointer is valid only as long as the
        // manager keeps the castle.
        return manager.AddCastle(std::move(castle));
    }

    /// A castle from its template, bound through its view as stage set-up binds it.
    Castle* MakeFromTemplate(ArmyType army, engine::Vector3 position) {
        engine::SceneObject* object =
            Make(army == ArmyType::Own ? "OwnCastle" : "EnemyCastle", position);
        // Unlike in MakeRecorded, the castle joins the manager first and is filled in afterwards
        // by the view's Init through the raw pointer. Its spawn switch is off.
        Castle* castle = manager.AddCastle(std::make_unique<Castle>(false));
        object->GetComponent<CastleView>()->Init(castle, true);
        castle->Bind(&events);
        return castle;
    }

    // Feeds the status the same kind of JSON setting a template holds, so a bare object needs no
    // asset.
    static void SetArmy(CastleStatus& status, ArmyType army) {
        const nlohmann::json settings = {{"armyType", army == ArmyType::Own ? "Own" : "Enemy"}};
        engine::Settings s(settings, "castle_test.json", "/settings", nullptr, nullptr);
        status.Configure(s);
    }

    /// Runs the manager's spawn timers for `frames` frames.
    void RunSpawnFrames(int frames) {
        // The manager is updated once per frame, so while spawning is allowed `frames` is also the
        // number of countdown steps.
        for (int i = 0; i < frames; ++i) Frame([&] { manager.UpdateFromController(); });
    }

    // Declared before the manager so that it is destroyed after it: the castles inside the manager
    // hold pointers to this view.
    RecordingCastleView view;
    CastleManager manager;
};

// The two armies differ in size, 1.825 against 1.5, and each castle can be targeted from exactly
// its own scale range.
TEST_F(CastleTest, StatusAnswersByArmy) {
    Castle* own = MakeRecorded(ArmyType::Own, false);
    Castle* enemy = MakeRecorded(ArmyType::Enemy, false);
    EXPECT_EQ(own->actorStatus()->actorType(), ActorType::Castle);
    EXPECT_FLOAT_EQ(own->actorStatus()->hp(), 2000.0f);
    EXPECT_FLOAT_EQ(own->actorStatus()->scaleRange(), 1.825f);
    EXPECT_FLOAT_EQ(own->actorStatus()->attackTargetRange(), 1.825f);
    EXPECT_FLOAT_EQ(enemy->actorStatus()->scaleRange(), 1.5f);
    EXPECT_FLOAT_EQ(enemy->actorStatus()->attackTargetRange(), 1.5f);
    EXPECT_FLOAT_EQ(enemy->actorStatus()->attackableRange(), 0.0f);
    // A castle has no attack of its own: asking for the value throws instead of returning zero,
    // while the attackable range does answer 0.
    EXPECT_THROW(enemy->actorStatus()->attack(), engine::NotImplementedError);
    EXPECT_TRUE(enemy->isBattleField());
    EXPECT_EQ(enemy->castleState(), CastleState::Norma);
    EXPECT_EQ(enemy->viewTransform()->gameObject()->layer(), eng.NameToLayer("Castle"));
}

// The gauge is reported on both hits, but the look only when the state changes.
TEST_F(CastleTest, HitTo800ShowsTheDamagedLookOnce) {
    Castle* castle = MakeRecorded(ArmyType::Enemy, false);
    castle->DamageFromActor(1200);
    EXPECT_FLOAT_EQ(castle->actorStatus()->hp(), 800.0f);
    EXPECT_EQ(castle->castleState(), CastleState::Damaged);
    castle->DamageFromActor(100);
    // The second hit takes 800 to 700, which is still the damaged state, so no second 1 is sent.
    EXPECT_EQ(view.states, (std::vector<int>{1}));
    ASSERT_EQ(view.gauges.size(), 2u);
    // 800 / 2000 = 0.4 after the first hit and 700 / 2000 = 0.35 after the second.
    EXPECT_FLOAT_EQ(view.gauges[0], 0.4f);
    EXPECT_FLOAT_EQ(view.gauges[1], 0.35f);
    EXPECT_TRUE(castle->isBattleField());
    EXPECT_TRUE(events.destroyed.empty());
}

// A single hit that crosses both thresholds must still pass through the damaged look, in order,
// and report the fall one time.
TEST_F(CastleTest, OneHitOf2500ShowsDamagedThenDestroyedAndReportsOnce) {
    Castle* castle = MakeRecorded(ArmyType::Own, false);
    castle->DamageFromActor(2500);
    // 2000 - 2500 would be -500; hit points stop at zero.
    EXPECT_FLOAT_EQ(castle->actorStatus()->hp(), 0.0f);
    EXPECT_EQ(view.states, (std::vector<int>{1, 2}));
    EXPECT_EQ(events.destroyed, (std::vector<ArmyType>{ArmyType::Own}));
    EXPECT_FALSE(castle->isBattleField());
    EXPECT_EQ(castle->castleState(), CastleState::Destroyed);
}

// (2000 - 500) / 2000 = 0.75, and 1500 left is still above the point where the damaged look
// starts.
TEST_F(CastleTest, GaugeAfter500IsThreeQuarters) {
    Castle* castle = MakeRecorded(ArmyType::Enemy, false);
    castle->DamageFromActor(500);
    ASSERT_EQ(view.gauges.size(), 1u);
    EXPECT_FLOAT_EQ(view.gauges[0], 0.75f);
    EXPECT_TRUE(view.states.empty());
}

TEST_F(CastleTest, HitPointsStayWithinTheFullRange) {
    Castle* castle = MakeRecorded(ArmyType::Enemy, false);
    // The argument is a change added to the current value, not a new value: 2000 + 300 is cut back
    // to 2000.
    castle->actorStatus()->hp(300.0f);  // a heal never passes the full 2000
    EXPECT_FLOAT_EQ(castle->actorStatus()->hp(), 2000.0f);
}

TEST_F(CastleTest, EnemyCastleSpawnsEvery210To270FramesWhileAllowed) {
    Castle* castle = MakeRecorded(ArmyType::Enemy, true, {0, 7.5f, 0});
    // Permission comes from the manager and is needed in addition to the castle's own spawn
    // switch.
    manager.UpdateCheckCanSpawnUnit(true);
    // The first countdown is already drawn before any update, so it must be read here, ahead of
    // the loop.
    std::vector<int> countdowns{castle->restUnitSpawnFrame()};
    size_t seen = 0;
    for (int i = 0; i < 40000; ++i) {
        Frame([&] { manager.UpdateFromController(); });
        // The next countdown is drawn in the same update that spawns, so reading it at once gives
        // the full value before it is stepped down.
        if (events.spawns.size() > seen) {
            seen = events.spawns.size();
            countdowns.push_back(castle->restUnitSpawnFrame());
        }
    }
    // The longest gap is 270 + 1 = 271 frames, and 40000 / 271 gives at least 147 spawns, so 140
    // leaves some slack.
    ASSERT_GE(events.spawns.size(), 140u);
    // A countdown of n frames spawns in the (n + 1)th update after it was drawn.
    EXPECT_EQ(events.spawns[0].frame, countdowns[0] + 1);
    // countdowns[i] is the one drawn at spawn i - 1, so it sets the gap between spawns i - 1 and
    // i; a draw of 210 gives a gap of 211.
    for (size_t i = 1; i < events.spawns.size(); ++i)
        EXPECT_EQ(events.spawns[i].frame - events.spawns[i - 1].frame, countdowns[i] + 1);
    // Both ends of the range are allowed values. The next two checks ask for draws near each end,
    // so a range that is too narrow fails as well.
    EXPECT_GE(*std::min_element(countdowns.begin(), countdowns.end()), 210);
    EXPECT_LE(*std::max_element(countdowns.begin(), countdowns.end()), 270);
    EXPECT_LT(*std::min_element(countdowns.begin(), countdowns.end()), 215);
    EXPECT_GT(*std::max_element(countdowns.begin(), countdowns.end()), 265);
    EXPECT_FLOAT_EQ(events.spawns[0].position.x, 0.0f);
    // The spawn point lies 1.2 below the castle: 7.5 - 1.2 = 6.3.
    EXPECT_NEAR(events.spawns[0].position.y, 6.3f, 1e-5f);
    EXPECT_FLOAT_EQ(events.spawns[0].rotaionZ, 180.0f);
}

// Withholding permission pauses the countdown; it neither runs on nor starts over.
TEST_F(CastleTest, CountdownStandsStillWhileSpawningIsWithheld) {
    Castle* castle = MakeRecorded(ArmyType::Enemy, true);
    const int countdown = castle->restUnitSpawnFrame();
    manager.UpdateCheckCanSpawnUnit(false);
    RunSpawnFrames(1000);
    EXPECT_EQ(castle->restUnitSpawnFrame(), countdown);
    manager.UpdateCheckCanSpawnUnit(true);
    // With a countdown of 240, for example, these 240 frames bring it to zero without a spawn, and
    // the single frame after them spawns.
    RunSpawnFrames(countdown);
    EXPECT_TRUE(events.spawns.empty());
    RunSpawnFrames(1);
    EXPECT_EQ(events.spawns.size(), 1u);
}

TEST_F(CastleTest, NoSpawnWithTheSwitchOffForOwnCastlesOrAfterTheFall) {
    MakeRecorded(ArmyType::Enemy, false);  // the switch "CastleSpawnEnemyUnit" off
    MakeRecorded(ArmyType::Own, true);
    manager.UpdateCheckCanSpawnUnit(true);
    // 600 frames is more than twice the longest gap of 271, so a castle that could spawn would
    // have done so.
    RunSpawnFrames(600);
    EXPECT_TRUE(events.spawns.empty());

    // A second manager keeps the fallen castle apart from the two above, so the last check
    // concerns that castle alone.
    CastleManager fallen;
    view.states.clear();
    auto castle = std::make_unique<Castle>(true);
    engine::SceneObject* object = eng.CreateObject("Fallen");
    auto* status = object->AddComponent<CastleStatus>();
    SetArmy(*status, ArmyType::Enemy);
    status->Init(ArmyType::Enemy, true);
    // The castle's own transform doubles as the spawn point, as no spawn position is checked here.
    castle->Init(object->transform(), object->transform(), status, &view, &view);
    castle->Bind(&events);
    Castle* raw = fallen.AddCastle(std::move(castle));
    // Exactly the full 2000 is enough to bring it down. The switch and the permission are both on,
    // so only the fall can hold back the spawn.
    raw->DamageFromActor(2000);
    fallen.UpdateCheckCanSpawnUnit(true);
    for (int i = 0; i < 600; ++i) fallen.UpdateFromController();
    EXPECT_TRUE(events.spawns.empty());
}

TEST_F(CastleTest, LandingCannonballHurtsTheEnemyCastleWithin18) {
    Castle* own = MakeRecorded(ArmyType::Own, false, {0, 0, 0});
    Castle* enemy = MakeRecorded(ArmyType::Enemy, false, {0, 7.5f, 0});
    // The enemy castle reaches 1.5 + 0.3; the default cannon attack is 80.
    manager.CheckLandingCanonDamage(engine::Vector2(0, 7.5f) + engine::Vector2(1.81f, 0));
    // 1.81 from the centre is just beyond the reach of 1.8, so nothing is taken off.
    EXPECT_FLOAT_EQ(enemy->actorStatus()->hp(), 2000.0f);
    // A landing at 1.8 itself still counts: 2000 - 80 = 1920.
    manager.CheckLandingCanonDamage(engine::Vector2(1.8f, 7.5f));
    EXPECT_FLOAT_EQ(enemy->actorStatus()->hp(), 1920.0f);
    // Next to the player's castle: never hurt, whoever fired.
    manager.CheckLandingCanonDamage(engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(own->actorStatus()->hp(), 2000.0f);
    EXPECT_FLOAT_EQ(enemy->actorStatus()->hp(), 1920.0f);
}

TEST_F(CastleTest, LandingUsesTheTuningCannonAttack) {
    eng.prefs().SetFloat("CanonAttack", 150.0f);
    // Init runs after the preference is stored, so that the tuning picks up 150 in place of the
    // default 80.
    tuning->Init();
    Castle* enemy = MakeRecorded(ArmyType::Enemy, false);
    manager.CheckLandingCanonDamage(engine::Vector2(0, 0));
    // The castle stands at the origin where the ball lands, so the hit is certain: 2000 - 150 =
    // 1850.
    EXPECT_FLOAT_EQ(enemy->actorStatus()->hp(), 1850.0f);
}

TEST_F(CastleTest, DestroyedEnemyCastleIsNotHitByCannonballs) {
    Castle* enemy = MakeRecorded(ArmyType::Enemy, false);
    enemy->DamageFromActor(2000);
    // Drops the report of the killing hit, so that anything found afterwards could come only from
    // the cannonball.
    events.destroyed.clear();
    manager.CheckLandingCanonDamage(engine::Vector2(0, 0));
    EXPECT_TRUE(events.destroyed.empty());
}

TEST_F(CastleTest, LookUpsByArmyAndObject) {
    Castle* own = MakeRecorded(ArmyType::Own, false);
    Castle* enemy = MakeRecorded(ArmyType::Enemy, false);
    EXPECT_EQ(manager.GetCastle(ArmyType::Own), own);
    EXPECT_EQ(manager.GetCastle(ArmyType::Enemy), enemy);
    // The argument is the attacking army, and the answer is the castle of the other side.
    EXPECT_EQ(manager.GetAttackCastle(ArmyType::Own), enemy);
    EXPECT_EQ(manager.GetAttackCastle(ArmyType::Enemy), own);
    EXPECT_EQ(manager.GetCastle(enemy->viewTransform()->gameObject()), enemy);
    engine::SceneObject* other = eng.CreateObject("NotACastle");
    // An object that belongs to no castle raises an error rather than returning null.
    EXPECT_EQ(FailureOf([&] { manager.GetCastle(other); }), "castle が list に存在しなかった");
}

TEST_F(CastleTest, MissingArmyFailsWithItsName) {
    MakeRecorded(ArmyType::Own, false);
    EXPECT_EQ(FailureOf([&] { manager.GetCastle(ArmyType::Enemy); }),
              "ArmyType の castle が存在しない : Enemy");
    // The message names the army whose castle is missing, not the one that asked: Own attacks
    // Enemy, so Enemy is named.
    EXPECT_EQ(FailureOf([&] { manager.GetAttackCastle(ArmyType::Own); }),
              "ArmyType の castle が存在しない : Enemy");
    CastleManager empty;
    EXPECT_EQ(FailureOf([&] { empty.GetAttackCastle(ArmyType::Enemy); }),
              "ArmyType の castle が存在しない : Own");
}

TEST_F(CastleTest, TemplatesCarryBodyTagLooksBarAndSpawnPoint) {
    struct Case {
        ArmyType army;
        const char* tag;
        float scaleRange;
    };
    // Castles from both passes stay in the same manager, so each pass works on the pointer it was
    // given and not on a look-up.
    for (const Case& c :
         {Case{ArmyType::Own, "Own", 1.825f}, Case{ArmyType::Enemy, "Enemy", 1.5f}}) {
        Castle* castle = MakeFromTemplate(c.army, {0, 2, 0});
        engine::SceneObject* object = castle->viewTransform()->gameObject();
        auto* castleView = object->GetComponent<CastleView>();
        EXPECT_EQ(object->tag(), c.tag);
        EXPECT_EQ(object->layer(), eng.NameToLayer("Castle"));
        EXPECT_NE(object->GetComponent<engine::Collider2D>(), nullptr);
        EXPECT_EQ(castle->armyType(), c.army);
        EXPECT_FLOAT_EQ(castle->actorStatus()->scaleRange(), c.scaleRange);
        // One look per state, in the order intact, damaged, destroyed; the checks below rely on
        // this order.
        ASSERT_EQ(castleView->castleViewObjects().size(), 3u);
        ASSERT_NE(castleView->hpGaugeView(), nullptr);
        ASSERT_NE(castleView->soliderSpawnTransform(), nullptr);
        // Being a child of the castle, the spawn point moves along with it.
        EXPECT_TRUE(castleView->soliderSpawnTransform()->IsChildOf(object->transform()));

        // Reads the looks afresh on each call, so the same helper serves before and after a hit;
        // exactly one should be shown.
        auto active = [&] {
            std::vector<bool> shown;
            for (engine::SceneObject* look : castleView->castleViewObjects())
                shown.push_back(look->activeSelf());
            return shown;
        };
        EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
        // 2000 - 1300 = 700, which gives the damaged look and a bar at 700 / 2000 = 0.35.
        castle->DamageFromActor(1300);
        EXPECT_EQ(active(), (std::vector<bool>{false, true, false}));
        auto* slider = castleView->hpGaugeView()->GetComponentInChildren<engine::Slider>();
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->value(), 0.35f);
        // Takes the remaining 700, so the bar ends at zero and the third look replaces the second.
        castle->DamageFromActor(700);
        EXPECT_EQ(active(), (std::vector<bool>{false, false, true}));
        EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    }
}

}  // namespace
}  // namespace HC
