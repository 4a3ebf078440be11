// The play loop's answers to battle events and what a level reports: castle defenders called by
// an attack on their castle, the stock warnings of placement, the level's analytics, and the
// vibration switch.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "app/data/data.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "game/definitions/tuning_keys.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/draw_gauge.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "play_fixture.h"

namespace HC::testing {
namespace {

// Checks what the play loop does in answer to one battle event at a time, and what a whole level
// logs or vibrates. The castle and stock tests share the fixture's game: Start boots the stage and
// enters play, after which they call the controller directly and read back partners, gauge and
// log. The analytics and vibration tests instead build a new headless game for each case, so their
// counters start afresh. There the order is select a stage, boot, prepare, press play, then fell a
// castle to reach the result state.
constexpr int kInfantry = GameDefine::Solider::InfantryType;
constexpr int kArcher = GameDefine::Solider::ArcherType;

// The parameter is the army whose castle is attacked; the attacker comes from the other one.
class CastleDefenderTest : public PlayTest, public ::testing::WithParamInterface<ArmyType> {};

TEST_P(CastleDefenderTest, AnAttackOnACastleCallsItsDefenders) {
    const ArmyType army = GetParam();
    struct Defender {
        const char* name;
        UnitSide side;
        float distance;  // from the castle
        bool called;
    };
    // CastleDefence answers from any distance tried here (4.0), Defence only from within 1.0, and
    // Offence not even from 0.5. The values 0.99 and 1.01 sit on either side of the limit, so a
    // defender at exactly 1.0 is left open.
    const Defender defenders[] = {
        {"castle defender far away", UnitSide::CastleDefence, 4.0f, true},
        {"defender just inside 1.0", UnitSide::Defence, 0.99f, true},
        {"defender just outside 1.0", UnitSide::Defence, 1.01f, false},
        {"drawn soldier at the castle", UnitSide::Offence, 0.5f, false},
    };
    // Runs parallel to the defenders table. Side soldiers have to exist before play takes its
    // lists, so they are made in the callback; an Offence row leaves a null that is filled from
    // the pools once play has begun.
    std::vector<Solider*> made;
    Start(1, [&] {
        for (const Defender& d : defenders)
            made.push_back(d.side == UnitSide::Offence ? nullptr
                                                       : AddSolider(army, kArcher, d.side));
    });
    Castle* castle = main()->castleManager()->GetCastle(army);
    ArmyType other = army == ArmyType::Own ? ArmyType::Enemy : ArmyType::Own;
    Solider* attacker = Draw(other, kInfantry, {100.0f, 100.0f});
    for (size_t i = 0; i < std::size(defenders); ++i) {
        // Rows alternate sides of the castle and keep its y, so the x offset is the whole
        // distance: -4.0, +0.99, -1.01, +0.5.
        engine::Vector2 c = At(castle);
        engine::Vector2 p{c.x + (i % 2 ? defenders[i].distance : -defenders[i].distance), c.y};
        if (!made[i]) made[i] = Draw(army, kInfantry, p);
        StandAt(made[i], p);
    }
    // Called with no frame ticked since the soldiers were stood, so they are still at the
    // distances set above.
    play()->OnDamagedCastle(army, attacker);
    for (size_t i = 0; i < std::size(defenders); ++i)
        EXPECT_EQ(made[i]->battle().partnerActor(), defenders[i].called ? attacker : nullptr)
            << defenders[i].name;
}

INSTANTIATE_TEST_SUITE_P(Armies, CastleDefenderTest,
                         ::testing::Values(ArmyType::Enemy, ArmyType::Own),
                         [](const auto& info) { return EnumName(info.param); });

class PlacementStockTest : public PlayTest {
  protected:
    // Ending the touch after the click means the placements that follow belong to a new stroke.
    void Choose(ActorType type) {
        for (const auto& g : main()->actorGenerateManager()->actorGenerateList())
            if (g->actorGenerateStatus()->actorType() == type) play()->OnClickGenarete(g.get());
        play()->TouchEnded({});
    }
    float Gauge() { return main()->ownDrawGauge()->curDrawGaugeValue(); }
};

TEST_F(PlacementStockTest, AnEmptySoldierStockWarnsAndThePlacementIsStillPaid) {
    // The fewest soldiers of each kind the tuning accepts.
    const int stock = static_cast<int>(FindTuningKey("MaxBattleFieldCount")->min);
    // Set before Start, so that the level is booted with this stock.
    game.prefs().SetInt(GameDefine::PrefsKey::MaxBattleFieldCount, stock);
    Start(1);
    Choose(ActorType::Solider);
    for (int i = 0; i < stock; ++i) {
        // Refilled before each placement, so that a short gauge cannot be what stops one. The
        // points run from x -2.4 in steps of 0.3.
        main()->ownDrawGauge()->UpdateDrawGauge(1.0f);
        play()->DrawLine({-2.4f + 0.3f * static_cast<float>(i), -3, 0});
    }
    // Exactly the stock has been placed, and the last soldier of it must come without a warning;
    // only the next request finds none.
    EXPECT_EQ(game.log().CountContaining(engine::LogLevel::Warning, "Solider Stock 切れ"), 0);
    float before = Gauge();
    play()->DrawLine({0.15f, -3.5f, 0});
    EXPECT_EQ(game.log().CountContaining(engine::LogLevel::Warning, "Solider Stock 切れ"), 1);
    EXPECT_LT(Gauge(), before);
}

// Both kinds run in one level, cannon first, and each is placed until the call throws.
TEST_F(PlacementStockTest, NoFreeCannonOrFireFailsInItsManagerAfterThePayment) {
    Start(1);
    struct Case {
        ActorType type;
        const char* message;
    };
    for (Case c : {Case{ActorType::Cannon, "canon is nothing"},
                   Case{ActorType::Burning, "burning is nothing"}}) {
        SCOPED_TRACE(c.message);
        Choose(c.type);
        int placed = 0;
        // Declared outside the try block because it is read after the throw. The loop renews it
        // before each placement, so in the end it holds the gauge just before the failing one.
        float before = Gauge();
        try {
            // The bound of 100 only ends the loop if nothing throws. A throwing call skips the
            // increment, so the counter holds the placements that succeeded.
            for (; placed < 100; ++placed) {
                main()->ownDrawGauge()->UpdateDrawGauge(1.0f);  // full, so that the payment shows
                before = Gauge();
                play()->DrawLine({-2.0f + 0.05f * static_cast<float>(placed), -3, 0});
            }
            ADD_FAILURE() << "the stock never ran out";
        } catch (const engine::GameError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // At least one success shows that the error came from a used-up stock and not from the
        // first request.
        EXPECT_GT(placed, 0);
        EXPECT_LT(Gauge(), before) << "paid before the lookup failed";
    }
    // The managers fail first, so neither of their warnings is ever logged.
    EXPECT_EQ(game.log().CountContaining(engine::LogLevel::Warning, "Canon Stock 切れ"), 0);
    EXPECT_EQ(game.log().CountContaining(engine::LogLevel::Warning, "Burning Stock 切れ"), 0);
}

TEST(PlayAnalyticsTest, ALevelReportsItsStartAndEnd) {
    struct Case {
        ArmyType fallen;
        const char* end;
    };
    for (Case c :
         {Case{ArmyType::Enemy, "is_clear = True"}, Case{ArmyType::Own, "is_clear = False"}}) {
        SCOPED_TRACE(c.end);
        inkfront::headless::HeadlessGame level;
        level.SelectStage(4);
        level.Boot();
        // Has to come before play is pressed: events are sent only once the fetch has ended, and
        // level_start is expected right after the press.
        ASSERT_TRUE(WaitForFetch(level));
        auto logged = [&](const std::string& text) {
            return level.log().CountContaining(engine::LogLevel::Info, text);
        };
        EXPECT_EQ(logged("Logging event - level_start"), 0);
        level.PressPlay();
        EXPECT_EQ(
            logged("Logging event - level_start: level_name = 4, level_number = 4, play_count = 0"),
            1);
        EXPECT_EQ(logged("Logging event - level_end"), 0);
        Castle* castle = level.main()->castleManager()->GetCastle(c.fallen);
        // Damage equal to the castle's full hp fells it in one blow. The enemy castle's fall ends
        // the level as cleared, the own castle's as not cleared.
        castle->DamageFromActor(castle->actorStatus()->hp());
        ASSERT_TRUE(e2e::TickUntil(
            level, [&] { return level.state() == GameDefine::GlobalState::Result; }, 10));
        // play_count was 0 in the start event and is 1 here, so the play is counted between the
        // two.
        EXPECT_EQ(logged(std::string("Logging event - level_end: level_name = 4, level_number = 4, "
                                     "play_count = 1, ") +
                         c.end),
                  1);
    }
}

TEST(PlayVibrationTest, TheVibrationSwitchDecidesWhetherALevelVibrates) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        inkfront::headless::HeadlessGame level;
        level.SelectStage(1);
        level.Boot();
        // Set anew in each pass, after the boot and before play, so that the level runs under this
        // value from its start.
        HyperCasualTemplate::Data::IsVibrationOn(on);
        level.PressPlay();
        // Placements and a castle's fall are what vibrate in a level.
        e2e::Stroke(level, {-1.5f, -3.6f}, {1.5f, -3.6f}, 60);
        level.Tick(62);
        Castle* castle = level.main()->castleManager()->GetCastle(ArmyType::Enemy);
        castle->DamageFromActor(castle->actorStatus()->hp());
        ASSERT_TRUE(e2e::TickUntil(
            level, [&] { return level.state() == GameDefine::GlobalState::Result; }, 10));
        // With the switch on, more than one vibration is required, so a single one does not pass;
        // with it off, not even one is allowed.
        if (on)
            EXPECT_GT(level.engine().application().vibrationCount(), 1);
        else
            EXPECT_EQ(level.engine().application().vibrationCount(), 0);
    }
}

}  // namespace
}  // namespace HC::testing
