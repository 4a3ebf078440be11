/*
 * Follows a cannon from its hidden wait through placement, aiming, shot and destruction, and
 * checks the limits on how many can be drawn. MakeCanon joins model, view and bullet;
 * BeginBattleField shows the cannon, BeginBattle starts a cycle against a partner, and the shot
 * arrives as a landing event from the attack animation. RunFrames updates the models before the
 * engine, which makes the frame of a landing predictable. Tests that check this frame set
 * events.frame to 0 right after the battle begins.
 */
#include "game/structures/canon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "game/scene/solider_effect_view.h"
#include "game/structures/bullet.h"
#include "game/structures/canon_animation.h"
#include "game/structures/canon_manager.h"
#include "game/structures/canon_status.h"
#include "game/structures/canon_view.h"
#include "structure_fixture.h"

namespace HC {
namespace {

using structure_testing::Partner;
using structure_testing::StructureTest;

class CanonTest : public StructureTest {
  protected:
    void SetUp() override {
        StructureTest::SetUp();
        pool = eng.CreateObject("CanonPool")->transform();
    }

    /// A cannon from its template under the pool, bound as stage set-up binds it.
    Canon* MakeCanon(const std::string& name = "OwnCanon") {
        engine::SceneObject* object = Make(name, {}, pool);
        object->transform()->localScale(engine::Vector3(0.15f, 0.15f, 0.15f));
        auto canon = std::make_unique<Canon>();
        // The fixture holds the bullets because the view is given only a plain pointer. Each
        // bullet is its own allocation, so its address stays put when the vector grows.
        bullets.push_back(std::make_unique<Bullet>(engine::Vector3::zero()));
        object->GetComponent<CanonView>()->Init(canon.get(), bullets.back().get());
        // Any name other than OwnCanon puts the cannon in the enemy list. The view was given its
        // pointer before this move, because canon is empty afterwards.
        Canon* raw = name == "OwnCanon" ? manager.AddCanon(std::move(canon))
                                        : manager.AddEnemyCanon(std::move(canon));
        raw->Bind(&events);
        return raw;
    }

    static CanonView* View(const Canon* canon) {
        return canon->viewTransform()->gameObject()->GetComponent<CanonView>();
    }
    static engine::SceneObject* Object(const Canon* canon) {
        return canon->viewTransform()->gameObject();
    }

    /// Runs frames of the cannon manager (the play loop's order: models, then the engine).
    void RunFrames(int frames, const std::function<void()>& before = {}) {
        for (int i = 0; i < frames; ++i)
            Frame([&] {
                if (before) before();
                manager.UpdateFromController();
            });
    }

    engine::Transform* pool = nullptr;
    CanonManager manager;
    std::vector<std::unique_ptr<Bullet>> bullets;
};

TEST_F(CanonTest, BoundCannonWaitsHiddenUntilPlaced) {
    Canon* canon = MakeCanon();
    EXPECT_FALSE(Object(canon)->activeSelf());
    EXPECT_FALSE(canon->isBattleField());
    EXPECT_FALSE(canon->canBattle());
    EXPECT_EQ(canon->currentState(), nullptr);
    const ActorStatus& status = *canon->actorStatus();
    EXPECT_EQ(status.actorType(), ActorType::Cannon);
    EXPECT_FLOAT_EQ(status.attackableRange(), 0.9f);
    EXPECT_FLOAT_EQ(status.scaleRange(), 0.0f);
    EXPECT_FLOAT_EQ(status.attack(), 0.0f);
    EXPECT_FLOAT_EQ(status.hp(), 300.0f);
    EXPECT_EQ(canon->type(), 0);
}

TEST_F(CanonTest, ViewTakesTheLookOfItsArmy) {
    Canon* own = MakeCanon("OwnCanon");
    Canon* enemy = MakeCanon("EnemyCanon");
    EXPECT_EQ(View(own)->turnTableTransform()->gameObject()->name(), "OwnTurnTable");
    EXPECT_EQ(View(enemy)->turnTableTransform()->gameObject()->name(), "EnemyTurnTable");
    EXPECT_TRUE(View(enemy)->animator()->transform()->IsChildOf(View(enemy)->turnTableTransform()));
    EXPECT_EQ(View(enemy)->canonAnimation()->canonAnimationEvents(), enemy);
    EXPECT_EQ(manager.enemyCanonList(), (std::vector<Canon*>{enemy}));
}

TEST_F(CanonTest, PlacementShowsTheCannonWaitingWithFullHitPoints) {
    Canon* canon = MakeCanon();
    canon->BeginBattleField({1.0f, -2.0f, 0.3f});
    engine::Transform* t = canon->viewTransform();
    EXPECT_TRUE(Object(canon)->activeSelf());
    EXPECT_FLOAT_EQ(t->position().x, 1.0f);
    EXPECT_FLOAT_EQ(t->position().y, -2.0f);
    EXPECT_FLOAT_EQ(t->position().z, -0.055f);
    // Forward is the parent's +y and up faces the camera.
    EXPECT_NEAR(t->forward().y, 1.0f, 1e-5f);
    EXPECT_NEAR(t->up().z, -1.0f, 1e-5f);
    EXPECT_TRUE(canon->canBattle());
    EXPECT_EQ(canon->currentState(), &canon->stayPlace());
}

TEST_F(CanonTest, AimsFor112FramesFreezesAndFiresInThe151stThroughItsAnimation) {
    Canon* canon = MakeCanon();
    canon->BeginBattleField({0, 0, 0});
    eng.Tick();
    // The partner walks away from the cannon, 0.01 a frame along (0.6, 0.8).
    Partner partner(eng, {0.3f, 0.4f, -0.005f});
    canon->BeginBattle(&partner);
    // The cannon waits 150 frames and stops following the target when 38 are left, that is after
    // 150 - 38 = 112.
    EXPECT_EQ(canon->battle().restWaitAttackFrame(), 150);
    EXPECT_EQ(canon->battle().restLookTargetFrame(), 38);
    EXPECT_FALSE(canon->canBattle());

    events.frame = 0;
    engine::Vector3 seenIn112{};
    std::vector<engine::Vector3> frozen;
    for (int k = 1; k <= 160; ++k) {
        Frame([&] {
            // The partner moves before the manager updates, so frame k already sees its position
            // of step k. In frame 112 that is 0.5 + 1.12 = 1.62 from the cannon, at (0.972,
            // 1.296).
            partner.object->transform()->Translate({0.006f, 0.008f, 0});
            manager.UpdateFromController();
            if (k == 112) seenIn112 = partner.viewTransform()->position();
            // Frames 113 to 150 are the frozen ones, 38 in number; the partner walks on while the
            // target must stay.
            if (k > 112 && k <= 150) frozen.push_back(canon->battle().targetPosition());
            if (k == 150) {
                EXPECT_TRUE(events.landings.empty());
            }
        });
    }
    ASSERT_EQ(events.landings.size(), 1u);
    EXPECT_EQ(events.landings[0].frame, 151);
    EXPECT_EQ(events.landings[0].canon, canon);
    // The point where the partner was in frame 112 (1.62 away), pulled to 0.9 from the cannon.
    EXPECT_NEAR(seenIn112.x, 0.972f, 1e-4f);
    // Pulling in scales the point by 0.9 / 1.62: 0.972 becomes 0.54 and 1.296 becomes 0.72.
    EXPECT_NEAR(events.landings[0].position.x, 0.54f, 1e-4f);
    EXPECT_NEAR(events.landings[0].position.y, 0.72f, 1e-4f);
    for (const engine::Vector3& target : frozen) {
        EXPECT_NEAR(target.x, 0.54f, 1e-4f);
        EXPECT_NEAR(target.y, 0.72f, 1e-4f);
        EXPECT_FLOAT_EQ(target.z, 0.0f);
    }
    EXPECT_FLOAT_EQ(canon->landingCanonPosition().x, events.landings[0].position.x);
    // The turntable looks away from the aim (the barrel along its -forward at the target).
    engine::Transform* turnTable = View(canon)->turnTableTransform();
    EXPECT_GT(engine::Vector3::Dot(turnTable->forward(), {-0.6f, -0.8f, 0}), 0.99f);
    EXPECT_GT(engine::Vector3::Dot(turnTable->up(), {0, 0, -1}), 0.99f);
    // Waiting again for the next offer; the animator played the attack.
    EXPECT_TRUE(canon->canBattle());
    EXPECT_EQ(canon->currentState(), &canon->stayPlace());
}

TEST_F(CanonTest, ShotAtACloseTargetLandsWhereItStood) {
    Canon* canon = MakeCanon();
    canon->BeginBattleField({2.0f, 1.0f, 0});
    // The offset from the cannon is (0.3, -0.4), a distance of 0.5 and within the reach of 0.9, so
    // the point is not pulled in. The cannon stands away from the origin, which shows that the
    // reach is measured from the cannon.
    Partner partner(eng, {2.3f, 0.6f, -0.005f});
    canon->BeginBattle(&partner);
    RunFrames(151);
    ASSERT_EQ(events.landings.size(), 1u);
    EXPECT_NEAR(events.landings[0].position.x, 2.3f, 1e-4f);
    EXPECT_NEAR(events.landings[0].position.y, 0.6f, 1e-4f);
}

TEST_F(CanonTest, PartnerKilledWhileAimingMeansNoShot) {
    Canon* canon = MakeCanon();
    canon->BeginBattleField({0, 0, 0});
    Partner partner(eng, {0.5f, 0, 0});
    canon->BeginBattle(&partner);
    // 100 frames is still inside the 112 of aiming. The death is noticed at the next update, which
    // drops the partner and returns the cannon to waiting.
    RunFrames(100);
    partner.DamageFromActor(1000);  // killed by others
    RunFrames(1);
    EXPECT_TRUE(canon->canBattle());
    EXPECT_FALSE(canon->battle().isUpdate());
    EXPECT_EQ(canon->battle().partnerActor(), nullptr);
    // 300 frames is twice the wait, so a shot that was merely delayed would have come.
    RunFrames(300);
    EXPECT_TRUE(events.landings.empty());
    EXPECT_FALSE(View(canon)->animator()->IsInState("Attack"));

    // The next offer starts a new cycle of 150 frames.
    Partner next(eng, {0, 0.5f, 0});
    canon->BeginBattle(&next);
    events.frame = 0;
    // The old cycle had about 50 frames left. Landing in frame 151 again shows that the new one
    // started from 150 and took over nothing.
    RunFrames(151);
    ASSERT_EQ(events.landings.size(), 1u);
    EXPECT_EQ(events.landings[0].frame, 151);
}

TEST_F(CanonTest, AfterStopFireTheAttackPlaysButLandsNothing) {
    Canon* canon = MakeCanon();
    canon->BeginBattleField({0, 0, 0});
    Partner partner(eng, {0.5f, 0, 0});
    canon->BeginBattle(&partner);
    // Firing is stopped at its result, not at its timing: the cycle still runs to the attack clip,
    // but no landing is reported. After a normal shot the cannon is back in stayPlace; here it
    // stays in battle and so is open to no new partner.
    manager.StopFire();
    RunFrames(151);
    EXPECT_TRUE(View(canon)->animator()->IsInState("Attack"));
    RunFrames(60);
    EXPECT_TRUE(events.landings.empty());
    EXPECT_FALSE(canon->onFire());
    EXPECT_FALSE(canon->canBattle());  // the battle behaviour stays current
}

TEST_F(CanonTest, DestroyedCannonPlaysItsDefeatAndDisappears) {
    Canon* canon = MakeCanon();
    canon->BeginBattleField({0, 0, 0});
    eng.Tick();
    canon->DamageFromActor(120);
    EXPECT_FLOAT_EQ(canon->actorStatus()->hp(), 180.0f);
    EXPECT_TRUE(canon->isBattleField());
    // 180 hp are left, so the blow of 200 overshoots and hp stops at 0. The cannon leaves the
    // field at once, while its object stays visible until the defeat clip has ended.
    canon->DamageFromActor(200);
    EXPECT_FLOAT_EQ(canon->actorStatus()->hp(), 0.0f);
    EXPECT_FALSE(canon->isBattleField());
    EXPECT_FALSE(canon->canBattle());
    EXPECT_EQ(canon->currentState(), &canon->destruction());
    // Blows that keep landing on the wreck do not restart its defeat.
    RunFrames(1, [&] { canon->DamageFromActor(10); });
    EXPECT_TRUE(View(canon)->animator()->IsInState("Defeat"));
    RunFrames(50, [&] { canon->DamageFromActor(10); });
    EXPECT_TRUE(Object(canon)->activeSelf());
    // 51 frames have passed with the wreck still shown, and after 62 it must be gone. A defeat
    // restarted by each blow would keep it visible.
    RunFrames(11, [&] { canon->DamageFromActor(10); });
    EXPECT_FALSE(Object(canon)->activeSelf());
}

TEST_F(CanonTest, DrawnAgainAfterDestructionWithFullHitPoints) {
    eng.prefs().SetFloat("CanonHp", 500.0f);
    // The tuning is read again after the preference is set and before the cannon is made, so that
    // the cannon takes 500 and not 300.
    tuning->Init();
    Canon* canon = MakeCanon();
    canon->BeginBattleField({0, 0, 0});
    canon->DamageFromActor(500);
    RunFrames(70);
    ASSERT_FALSE(Object(canon)->activeSelf());
    EXPECT_EQ(manager.GetOwnCanon(0), canon);
    canon->BeginBattleField({1, 1, 0});
    EXPECT_FLOAT_EQ(canon->actorStatus()->hp(), 500.0f);
    EXPECT_TRUE(Object(canon)->activeSelf());
    EXPECT_TRUE(canon->canBattle());
    EXPECT_EQ(View(canon)->turnTableTransform()->localRotation(), engine::Quaternion::identity());
    RunFrames(1);
    EXPECT_TRUE(View(canon)->animator()->IsInState("Idle"));
}

TEST_F(CanonTest, FiveOwnCannonsOnTheFieldLimitDrawing) {
    std::vector<Canon*> canons;
    for (int i = 0; i < 6; ++i) canons.push_back(MakeCanon());
    Canon* enemy = MakeCanon("EnemyCanon");
    // Each cannon is placed before the next is asked for, as GetOwnCanon picks the first in the
    // list that is off the field.
    for (int i = 0; i < 4; ++i) manager.GetOwnCanon(0)->BeginBattleField({0, float(i), 0});
    EXPECT_TRUE(manager.CanGenerateCanon());
    manager.GetEnemyCanon(0)->BeginBattleField({0, 5, 0});  // enemy cannons do not count
    EXPECT_TRUE(manager.CanGenerateCanon());
    Canon* fifth = manager.GetOwnCanon(0);
    EXPECT_EQ(fifth, canons[4]);
    fifth->BeginBattleField({1, 0, 0});
    EXPECT_FALSE(manager.CanGenerateCanon());
    // 300 is the full hp, so the cannon is destroyed and frees its place without a single frame
    // passing. It is handed out before the unused canons[5] because it comes earlier in the list.
    canons[2]->DamageFromActor(300);
    EXPECT_TRUE(manager.CanGenerateCanon());
    EXPECT_EQ(manager.GetOwnCanon(0), canons[2]);
    EXPECT_EQ(FailureOf([&] { manager.GetEnemyCanon(0); }), "canon is nothing");
    // Own cannons are free at this point, but they are of type 0, and the type asked for has to
    // match.
    EXPECT_EQ(FailureOf([&] { manager.GetOwnCanon(1); }), "canon is nothing");
    EXPECT_TRUE(enemy->isBattleField());
}

TEST_F(CanonTest, NewExplosionEndsThePreviousOne) {
    Canon* canon = MakeCanon();
    auto* first = eng.CreateObject("Explosion1")->AddComponent<SoliderEffectView>();
    auto* second = eng.CreateObject("Explosion2")->AddComponent<SoliderEffectView>();
    first->Init();
    second->Init();
    canon->SetExplosionEffect(first, {1, 2});
    EXPECT_TRUE(first->isDisplay());
    EXPECT_EQ(first->transform()->position(), engine::Vector3(1, 2, 0));
    canon->SetExplosionEffect(second, {3, 4});
    EXPECT_FALSE(first->isDisplay());
    EXPECT_TRUE(second->isDisplay());
    EXPECT_EQ(canon->explosionEffectView(), second);
}

}  // namespace
}  // namespace HC
