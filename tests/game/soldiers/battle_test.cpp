/*
 * Runs soldiers against partners on a simulated field and checks their movement, their blows and
 * what follows when a partner is gone. A battle that starts out of reach begins with an approach,
 * turns to striking once within reach, and hands over to marching or staying in place when the
 * partner leaves the field. RunUntil takes a condition and a limit of frames, so the check after
 * it decides whether the condition was met. The last test judges the kind rule without any
 * soldiers.
 */
#include "game/soldiers/battle.h"

#include <gtest/gtest.h>

#include "game/soldiers/solider_constants.h"
#include "game/soldiers/trilemma.h"
#include "solider_fixture.h"

namespace HC::testing {
namespace {

constexpr int kInfantry = GameDefine::Solider::InfantryType;
constexpr int kArcher = GameDefine::Solider::ArcherType;
constexpr int kCavalry = GameDefine::Solider::CavalryType;
constexpr float kReach = GameDefine::Solider::InfantryAttackableRange;

using BattleTest = SoliderTest;

TEST_F(BattleTest, ClosesInToItsReachThenCreepsToTheKeepingDistance) {
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    Solider* partner = Make(ArmyType::Enemy, kInfantry, UnitSide::Defence, true, {0, 1.2f, 0});
    s->BeginBattle(partner);
    EXPECT_EQ(s->battle().state(), Battle::State::MoveToPartnerActor);

    // Striking starts once within the reach (not before).
    float startDistance = 0;
    RunUntil(
        [&] {
            if (s->battle().state() != Battle::State::MoveToPartnerActor) return true;
            // Overwritten at each check made while still approaching, so it ends as the last
            // distance seen before striking began.
            startDistance = Distance(s, partner);
            return false;
        },
        120);
    ASSERT_EQ(s->battle().state(), Battle::State::BattlePartnerActor);
    EXPECT_GT(startDistance, kReach);
    EXPECT_LE(Distance(s, partner), kReach);

    // Then it creeps on until within 0.95 of its reach, and stops there.
    Run(60);
    const float keep = 0.95f * kReach;  // 0.5225
    const float held = Distance(s, partner);
    EXPECT_LE(held, keep);
    // It stops soon after crossing the limit, so less than 0.05 of overshoot is expected.
    EXPECT_GT(held, keep - 0.05f);
    Run(30);
    EXPECT_NEAR(Distance(s, partner), held, 1e-3f);
    EXPECT_NEAR(Body(s)->velocity().magnitude(), 0, 1e-4f);

    // A partner that drifts away is followed, still fighting.
    partner->viewTransform()->parent()->position(partner->viewTransform()->position() +
                                                 engine::Vector3(0, 0.4f, 0));
    // The shift of 0.4 takes the distance from about 0.5 to about 0.9, past the reach of 0.55, yet
    // the state must not fall back to approaching.
    Run(60);
    EXPECT_LE(Distance(s, partner), keep);
    EXPECT_EQ(s->battle().state(), Battle::State::BattlePartnerActor);
}

TEST_F(BattleTest, AgainstATentOrCastleTheReachGrowsByItsSize) {
    struct Case {
        ActorType type;
        float scaleRange;
        float reach;  // kind reach plus half (tent) or all (castle) of the size
    };
    // Half of 2.0 and all of 1.0 both add 1.0, so with the cavalry reach of 0.8 both cases expect
    // 1.8.
    const Case cases[] = {{ActorType::Tent, 2.0f, 0.8f + 1.0f},
                          {ActorType::Castle, 1.0f, 0.8f + 1.0f}};
    float x = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The cases stand at x = 1 and x = 3, because the soldiers of both share one field.
        x += 2;
        StandInActor structure(eng, c.type, c.scaleRange, {x, 3, 0});
        Solider* s = Place(ArmyType::Own, kCavalry, {x, 0, 0});
        s->BeginBattle(&structure);
        RunUntil([&] { return s->battle().state() != Battle::State::MoveToPartnerActor; }, 240);
        ASSERT_EQ(s->battle().state(), Battle::State::BattlePartnerActor);
        const float at = Distance(s, &structure);
        EXPECT_LE(at, c.reach);
        EXPECT_GT(at, c.reach - 0.05f);
        Run(60);
        // Unlike against a soldier, it does not creep closer once striking has started.
        EXPECT_NEAR(Distance(s, &structure), at, 1e-3f) << "strikes from there without moving";
        EXPECT_GT(structure.blows, 0);
    }
}

TEST_F(BattleTest, ACastleBlowIsReportedWithTheAttacker) {
    StandInActor castle(eng, ActorType::Castle, 1.0f, {0, 0.3f, 0});
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    // The castle is 0.3 away and within reach, so striking starts without an approach.
    s->BeginAttack(&castle, true);
    EXPECT_EQ(s->battle().state(), Battle::State::BattleCastle);
    RunUntil([&] { return castle.blows > 0; }, 60);
    ASSERT_EQ(castle.blows, 1);
    // The plain attack value, with no kind coefficient applied against a castle.
    EXPECT_FLOAT_EQ(castle.totalDamage, GameDefine::Solider::DefaultInfantryAttack);
    ASSERT_EQ(events.damagedCastle.size(), 1u);
    EXPECT_EQ(events.damagedCastle[0].army, ArmyType::Enemy);
    // The report carries the army of the damaged castle, but the soldier that struck it.
    EXPECT_EQ(events.damagedCastle[0].actor, s);
}

TEST_F(BattleTest, TheKindRuleScalesBlowsBetweenSoldiers) {
    struct Case {
        int attacker;
        int partner;
        float blow;
    };
    // Serves for all three kinds, so the expected blows hold only while archers and cavalry have
    // the same default attack.
    const float attack = GameDefine::Solider::DefaultInfantryAttack;
    const float win = attack * GameDefine::Trilemma::TrilemmaWinCoefficient;
    const float lose = attack * GameDefine::Trilemma::TrilemmaLoseCoefficient;
    const Case cases[] = {{kInfantry, kCavalry, win},    {kCavalry, kArcher, win},
                          {kArcher, kInfantry, win},     {kInfantry, kArcher, lose},
                          {kCavalry, kInfantry, lose},   {kArcher, kCavalry, lose},
                          {kInfantry, kInfantry, attack}};
    float x = -4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.attacker)) + " on " + KindName(c.partner));
        x += 1;
        Solider* s = Place(ArmyType::Own, c.attacker, {x, 0, 0});
        Solider* partner = Make(ArmyType::Enemy, c.partner, UnitSide::Defence, true, {x, 0.4f, 0});
        s->BeginBattle(partner);
        // Stopping at the first loss of hit points makes the difference below a single blow.
        RunUntil([&] { return partner->soliderStatus()->hp() < GameDefine::Solider::DefaultHp; },
                 90);
        EXPECT_NEAR(GameDefine::Solider::DefaultHp - partner->soliderStatus()->hp(), c.blow, 1e-3f);
    }
}

TEST_F(BattleTest, WhenThePartnerIsGoneAttackersMarchOnDefendersWalkBack) {
    Solider* attacker = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    Solider* guard = Make(ArmyType::Own, kInfantry, UnitSide::Defence, true, {2, 0, 0});
    StandInActor a(eng, ActorType::Solider, 0, {0, 0.4f, 0});
    StandInActor b(eng, ActorType::Cannon, 0, {2, 1.0f, 0});
    attacker->BeginAttack(&a, true);
    guard->BeginBattle(&b);
    Run(45);
    // Without this the walk back would prove nothing, as the guard might still be at its post.
    ASSERT_GT(guard->viewTransform()->position().y, 0.2f) << "the guard closed in";
    // The partners are only marked as gone; the objects stay alive while the soldiers may still
    // refer to them.
    a.onField = false;
    b.onField = false;
    Run(1);
    EXPECT_EQ(attacker->currentState(), &attacker->march());
    EXPECT_EQ(guard->currentState(), &guard->stayPlace());
    // One frame is enough to leave the battle; the walk itself is still ahead.
    EXPECT_EQ(guard->stayPlace().state(), StayPlace::State::ReturnInit);
    RunUntil([&] { return guard->stayPlace().state() == StayPlace::State::Wait; }, 600);
    EXPECT_EQ(guard->stayPlace().state(), StayPlace::State::Wait);
    EXPECT_LE(engine::Vector2::Distance(guard->viewTransform()->position().xy(), {2, 0}),
              SoliderConstants::StayPlaceArriveDistance);
}

TEST(TrilemmaRuleTest, InfantryBeatsCavalryBeatsArchersBeatInfantry) {
    using namespace GameDefine::Trilemma;
    EXPECT_EQ(TrilemmaRule::Judge(kInfantry, kCavalry), Win);
    EXPECT_EQ(TrilemmaRule::Judge(kCavalry, kArcher), Win);
    EXPECT_EQ(TrilemmaRule::Judge(kArcher, kInfantry), Win);
    EXPECT_EQ(TrilemmaRule::Judge(kCavalry, kInfantry), Lose);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(TrilemmaRule::Judge(k, k), Draw);
    // Archers lose to cavalry, so the coefficient is the losing one.
    EXPECT_FLOAT_EQ(TrilemmaRule::AttackCoefficient(kArcher, kCavalry), TrilemmaLoseCoefficient);
}

}  // namespace
}  // namespace HC::testing
