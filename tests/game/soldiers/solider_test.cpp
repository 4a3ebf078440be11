/*
 * Puts single soldiers on the field and checks how their state, hit points and reported events
 * answer damage, fights, settlement and reuse. A soldier comes from Place or Make, gets its
 * requests by direct calls, and changes further as Run or RunUntil advance the frames, since clip
 * events and movement need time. The current state is compared with the address of the soldier's
 * own state object. Blows and deaths are read from the events recorder, which also holds those
 * caused during preparation.
 */
#include "game/soldiers/solider.h"

#include <gtest/gtest.h>

#include "engine/physics/capsule_collider2d.h"
#include "game/scene/solider_effect_view.h"
#include "game/soldiers/solider_constants.h"
#include "solider_fixture.h"

namespace HC::testing {
namespace {

constexpr int kInfantry = GameDefine::Solider::InfantryType;
constexpr int kArcher = GameDefine::Solider::ArcherType;
constexpr float kHp = GameDefine::Solider::DefaultHp;

using SoliderActorTest = SoliderTest;

TEST_F(SoliderActorTest, ABlowOfTheRemainingHpKillsWithOnlyTheDeathReport) {
    float x = 0;
    // The hp is first brought down to the remainder, as in 200 - 25 = 175 of damage. No wounding
    // report may come before the death, so a single blow has to take all 25; the round with 10
    // left is then an overshoot, and hp must still end at exactly 0.
    for (float remaining : {25.0f, 10.0f}) {
        SCOPED_TRACE(remaining);
        // Each round has its own column, since the attacker of the round before is still on the
        // field.
        x += 1;
        Solider* attacker = Place(ArmyType::Own, kInfantry, {x, 0, 0});
        Solider* partner = Make(ArmyType::Enemy, kInfantry, UnitSide::Defence, true, {x, 0.5f, 0});
        partner->DamageFromActor(kHp - remaining);
        ASSERT_FLOAT_EQ(partner->soliderStatus()->hp(), remaining);
        // The preparing damage was itself a wounding blow and left a report, which would spoil the
        // count of 0 expected below.
        events.damaged.clear();

        attacker->BeginBattle(partner);
        // The blow comes from the attack clip's event, not from the test.
        RunUntil([&] { return !partner->isBattleField(); }, 120);

        EXPECT_EQ(partner->soliderStatus()->hp(), 0.0f);
        EXPECT_FALSE(partner->canBattle());
        EXPECT_EQ(partner->currentState(), &partner->killed());
        EXPECT_EQ(events.KilledCount(partner), 1);
        EXPECT_EQ(events.DamagedCount(partner), 0);
        EXPECT_TRUE(Object(partner)->activeSelf()) << "the death pose plays on the field";

        // The end of the defeat clip hides the soldier and frees it for the pool; the attacker,
        // an attacking soldier, marches on.
        RunUntil([&] { return partner->canGenerate(); }, 120);
        EXPECT_TRUE(partner->canGenerate());
        EXPECT_FALSE(Object(partner)->activeSelf());
        EXPECT_EQ(attacker->currentState(), &attacker->march());
    }
}

TEST_F(SoliderActorTest, NegativeDamageHealsUpToTheMaximum) {
    struct Case {
        float heal;
        float expected;
    };
    // The soldier has 200 hp and is first brought to 100: healing 50 gives 150, 100 gives just
    // 200, and 500 would give 600 but stops at 200.
    for (const Case& c : {Case{-50, 150}, Case{-100, 200}, Case{-500, 200}}) {
        Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
        s->DamageFromActor(100);
        s->DamageFromActor(c.heal);
        EXPECT_FLOAT_EQ(s->soliderStatus()->hp(), c.expected) << c.heal;
        EXPECT_FLOAT_EQ(s->soliderStatus()->maxHp(), kHp);
    }
}

TEST_F(SoliderActorTest, AWoundingBlowIsReportedWithTheSoldiersPosition) {
    Solider* s = Place(ArmyType::Own, kInfantry, {0.5f, 1, 0});
    s->DamageFromActor(30);
    ASSERT_EQ(events.damaged.size(), 1u);
    EXPECT_EQ(events.damaged[0].solider, s);
    EXPECT_FLOAT_EQ(events.damaged[0].position.x, 0.5f);
    EXPECT_FLOAT_EQ(events.damaged[0].position.y, 1);
    EXPECT_TRUE(events.killed.empty());
}

TEST_F(SoliderActorTest, AnArchersReachFollowsTheSideItWasMadeWith) {
    struct Case {
        UnitSide side;
        bool onField;
        float reach;
    };
    // The three defending sides share one reach and the attacker has another. Only the attacker is
    // made off the field, so the later placement is its first.
    const Case cases[] = {
        {UnitSide::Offence, false, GameDefine::Solider::ArcherAttackableRange},
        {UnitSide::Defence, true, SoliderConstants::ArcherDefenceAttackableRange},
        {UnitSide::CastleDefence, true, SoliderConstants::ArcherDefenceAttackableRange},
        {UnitSide::TentDefence, true, SoliderConstants::ArcherDefenceAttackableRange},
    };
    for (const Case& c : cases) {
        Solider* archer = Make(ArmyType::Own, kArcher, c.side, c.onField, {1, 0, 0});
        EXPECT_FLOAT_EQ(archer->soliderStatus()->attackableRange(), c.reach) << EnumName(c.side);
        // Placing it anew makes it an attacker but keeps the reach fixed when it was made.
        archer->BeginBattleField({1, 0, 0}, false);
        EXPECT_EQ(archer->unitSide(), UnitSide::Offence);
        EXPECT_FLOAT_EQ(archer->soliderStatus()->attackableRange(), c.reach) << EnumName(c.side);
    }
}

TEST_F(SoliderActorTest, ADefendingArcherShootsFromWhereItStands) {
    struct Case {
        UnitSide side;
        bool standsStill;
    };
    const Case cases[] = {{UnitSide::Defence, true},
                          {UnitSide::CastleDefence, true},
                          {UnitSide::TentDefence, false},
                          {UnitSide::Offence, false}};
    // The rounds use x = -1, 0, 1 and 2, so that each archer and its target have a lane of their
    // own.
    float x = -2;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.side));
        x += 1;
        const engine::Vector3 start{x, -1, 0};
        Solider* archer = Make(ArmyType::Own, kArcher, c.side, true, start);
        Solider* target = Make(ArmyType::Enemy, kInfantry, UnitSide::Defence, true, {x, 1, 0});
        archer->BeginBattle(target);
        ASSERT_EQ(archer->currentState(), &archer->battle());
        // An archer that holds its place has its body taken out of the physics simulation for the
        // fight; one that closes in keeps it simulated.
        EXPECT_EQ(Body(archer)->simulated(), !c.standsStill);
        Run(90);  // 1.5 s: blows at 0.45 s and 1.25 s of the attack clip
        const engine::Vector3 now = archer->viewTransform()->position();
        if (c.standsStill) {
            EXPECT_FLOAT_EQ(now.x, start.x);
            EXPECT_FLOAT_EQ(now.y, start.y);
            // Two blows of 25 leave 200 - 50 = 150. With the blows 0.8 s apart a third would come
            // at about 2.05 s, after the run has ended, so the count does not hang on a single
            // frame.
            EXPECT_FLOAT_EQ(target->soliderStatus()->hp(), kHp - 2 * 25);
        } else {
            EXPECT_GT(now.y, start.y + 0.1f) << "closes in before striking";
        }
        // The target is not drawn into a fight by being shot at.
        EXPECT_EQ(target->currentState(), &target->stayPlace());
    }
}

TEST_F(SoliderActorTest, SettlementStopsDamageAndSetsTheColliders) {
    Solider* winner = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    Solider* loser = Place(ArmyType::Enemy, kInfantry, {1, 0, 0});
    winner->BeginSettlement(true);
    loser->BeginSettlement(false);
    // The blow of 500 is more than the full 200 hp, so it would kill at once if settlement let
    // damage through. Winner and loser both stay on the field and stop attacking.
    for (Solider* s : {winner, loser}) {
        s->DamageFromActor(500);
        EXPECT_FLOAT_EQ(s->soliderStatus()->hp(), kHp);
        EXPECT_TRUE(s->isBattleField());
        EXPECT_TRUE(s->stopAttack());
    }
    auto* winnerCollider = Object(winner)->GetComponent<engine::CapsuleCollider2D>();
    auto* loserCollider = Object(loser)->GetComponent<engine::CapsuleCollider2D>();
    EXPECT_FALSE(winnerCollider->isTrigger());
    EXPECT_TRUE(loserCollider->isTrigger());
    // The loser's defeat clip ends without hiding it: it stays in its pose on the field.
    Run(90);
    EXPECT_TRUE(Object(loser)->activeSelf());
    EXPECT_EQ(loser->currentState(), &loser->settlement());
    EXPECT_FALSE(loser->canGenerate());
    // No fight can start any more.
    winner->BeginBattle(loser);
    EXPECT_NE(winner->currentState(), &winner->battle());
}

TEST_F(SoliderActorTest, RequestsThatDoNotFitTheStateAreIgnored) {
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    Solider* a = Make(ArmyType::Enemy, kInfantry, UnitSide::Defence, true, {0, 2, 0});
    Solider* b = Make(ArmyType::Enemy, kInfantry, UnitSide::Defence, true, {0, 3, 0});
    s->BeginBattle(a);
    // Neither request for b may replace a: a change of partner in the middle of a fight is refused
    // by both entry points, BeginBattle and BeginAttack.
    s->BeginBattle(b);
    s->BeginAttack(b, true);
    EXPECT_EQ(s->battle().partnerActor(), a) << "a fighting soldier keeps its partner";

    s->DamageFromActor(kHp);
    // The damage above has already started the death. A direct call to Killed must find that and
    // report nothing more.
    s->Killed();
    EXPECT_EQ(events.KilledCount(s), 1) << "a dying soldier does not die twice";
    s->BeginBattle(a);
    s->BeginAttack(a, true);
    EXPECT_FALSE(s->canBattle());
    s->DamageFromActor(10);
    EXPECT_EQ(s->soliderStatus()->hp(), 0.0f) << "off the field, damage is ignored";
}

TEST_F(SoliderActorTest, OffenceSoldiersOnTheFieldWaitForPlayDefendersStandGuard) {
    Solider* attacker = Make(ArmyType::Own, kInfantry, UnitSide::Offence, true, {0, 0, 0});
    Solider* guard = Make(ArmyType::Own, kInfantry, UnitSide::Defence, true, {1, 0, 0});
    // A null state means that no behaviour drives the soldier yet: made on the field, an attacker
    // idles until BeginMarch, whereas BeginBattleField sets a soldier marching by itself.
    EXPECT_EQ(attacker->currentState(), nullptr);
    EXPECT_EQ(guard->currentState(), &guard->stayPlace());
    Run(30);
    EXPECT_FLOAT_EQ(attacker->viewTransform()->position().y, 0);
    EXPECT_FLOAT_EQ(guard->viewTransform()->position().y, 0);
    attacker->BeginMarch();
    Run(30);
    // 30 frames are half a second, so the march must cover more than 0.6 a second along +y.
    EXPECT_GT(attacker->viewTransform()->position().y, 0.3f);
}

TEST_F(SoliderActorTest, ASecondEffectEndsTheFirst) {
    auto makeEffect = [&] {
        auto* effect = eng.CreateObject("Effect")->AddComponent<SoliderEffectView>();
        effect->Init();
        return effect;
    };
    SoliderEffectView* hit = makeEffect();
    SoliderEffectView* death = makeEffect();
    Solider* s = Place(ArmyType::Own, kInfantry, {0.5f, 1, 0});
    s->SetEffect(hit, EffectType::HitEffect);
    ASSERT_TRUE(hit->isDisplay());
    // The effect is set off from the soldier along its facing direction, which for this soldier is
    // +y, and moved toward the camera in z.
    const engine::Vector3 at = hit->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_NEAR(at.y, 1 + SoliderConstants::HitEffectForwardOffset, 1e-5f);
    EXPECT_NEAR(at.z, SoliderConstants::DisplayDepth - SoliderConstants::HitEffectCameraOffset,
                1e-5f);
    s->SetEffect(death, EffectType::DeathEffect);
    EXPECT_FALSE(hit->isDisplay());
    EXPECT_TRUE(death->isDisplay());
    // The death effect gets no forward offset: its y is the soldier's own 1.
    EXPECT_NEAR(death->transform()->position().y, 1, 1e-5f);
}

TEST_F(SoliderActorTest, ARecycledSoldierForgetsItsEffect) {
    auto* effect = eng.CreateObject("Effect")->AddComponent<SoliderEffectView>();
    effect->Init();
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    s->DamageFromActor(kHp);
    s->SetEffect(effect, EffectType::DeathEffect);
    RunUntil([&] { return s->canGenerate(); }, 120);
    ASSERT_TRUE(s->canGenerate());
    EXPECT_FALSE(effect->isDisplay());
    EXPECT_EQ(s->effect(), nullptr);
    // Another soldier takes the pooled effect; this one's next effect must not end it.
    Solider* other = Place(ArmyType::Own, kInfantry, {1, 0, 0});
    other->SetEffect(effect, EffectType::HitEffect);
    auto* second = eng.CreateObject("Effect2")->AddComponent<SoliderEffectView>();
    second->Init();
    s->BeginBattleField({0, 0, 0}, false);
    // A second effect ends the one the soldier still refers to. Had s kept its pointer past the
    // recycling, this call would put out the effect that now belongs to other.
    s->SetEffect(second, EffectType::HitEffect);
    EXPECT_TRUE(effect->isDisplay());
}

TEST_F(SoliderActorTest, PlacingAgainAfterDeathRestoresFullHp) {
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    s->DamageFromActor(kHp);
    RunUntil([&] { return s->canGenerate(); }, 120);
    ASSERT_TRUE(s->canGenerate());
    // The z passed in is 0, yet the soldier ends at DisplayDepth: placement takes x and y from the
    // caller and sets the depth itself.
    s->BeginBattleField({0.3f, -1, 0}, false);
    EXPECT_FLOAT_EQ(s->soliderStatus()->hp(), kHp);
    EXPECT_TRUE(Object(s)->activeSelf());
    EXPECT_FLOAT_EQ(s->viewTransform()->position().x, 0.3f);
    EXPECT_FLOAT_EQ(s->viewTransform()->position().z, SoliderConstants::DisplayDepth);
    EXPECT_EQ(s->currentState(), &s->march());
}

}  // namespace
}  // namespace HC::testing
