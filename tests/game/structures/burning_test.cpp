/*
 * Lights fires and counts frames until they shrink and go out, and checks how many may burn at
 * once. MakeFires fills the manager with as many fires as the tuning allows, hidden at first;
 * GetBurning hands out one that is not burning, and BeginBattleField lights it. Time passes only
 * through RunFrames, which updates the manager inside each frame, so ages in frames are exact.
 */
#include "game/structures/burning.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/structures/burning_manager.h"
#include "game/structures/burning_status.h"
#include "game/structures/burning_view.h"
#include "structure_fixture.h"

namespace HC {
namespace {

using structure_testing::StructureTest;

class BurningTest : public StructureTest {
  protected:
    /// The tuning fire count of fires from the real template, bound as stage set-up binds them.
    void MakeFires() {
        manager = std::make_unique<BurningManager>();
        for (int i = 0; i < tuning->burningMaxGenerateCount(); ++i) {
            engine::SceneObject* object = Make("Burning");
            Burning* burning = manager->AddBurning(std::make_unique<Burning>());
            object->GetComponent<BurningView>()->Init(burning);
        }
    }
    static float Scale(const Burning* burning) { return burning->viewTransform()->localScale().x; }
    static bool Shown(const Burning* burning) {
        return burning->viewTransform()->gameObject()->activeSelf();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Frame([&] { manager->UpdateFromController(); });
    }

    std::unique_ptr<BurningManager> manager;
};

TEST_F(BurningTest, FiresWaitHiddenAndAnswerTheirReach) {
    MakeFires();
    ASSERT_EQ(manager->burningList().size(), 5u);
    const Burning* burning = manager->burningList()[0];
    EXPECT_FALSE(Shown(burning));
    EXPECT_FALSE(burning->isBattleField());
    const ActorStatus& status = *burning->actorStatus();
    EXPECT_EQ(status.actorType(), ActorType::Burning);
    EXPECT_FLOAT_EQ(status.attackTargetRange(), 0.25f);  // against enemy soldiers
    EXPECT_FLOAT_EQ(status.attackableRange(), 1.0f);     // against tents, plus their size
    EXPECT_FLOAT_EQ(status.attack(), 5.0f);              // per frame
    EXPECT_FLOAT_EQ(status.scaleRange(), 0.0f);
}

TEST_F(BurningTest, BurnsFullSizeFor280FramesShrinksOver140AndGoesOutIn421st) {
    MakeFires();
    Burning* burning = manager->GetBurning(0);
    burning->BeginBattleField({1.5f, -2.0f, -0.3f});
    ASSERT_TRUE(Shown(burning));
    // The z of -0.3 passed in is not kept: a fire lies at a depth of its own, 0.05.
    EXPECT_FLOAT_EQ(burning->viewTransform()->position().z, 0.05f);
    EXPECT_FLOAT_EQ(burning->viewTransform()->position().x, 1.5f);
    EXPECT_FLOAT_EQ(burning->actorStatus()->hp(), 10000.0f);
    std::vector<float> sizes;
    for (int frame = 1; frame <= 420; ++frame) {
        RunFrames(1);
        sizes.push_back(Scale(burning));
        ASSERT_TRUE(burning->isBattleField()) << frame;
    }
    for (int frame = 1; frame <= 280; ++frame) EXPECT_FLOAT_EQ(sizes[frame - 1], 1.0f) << frame;
    // Shrinking takes 0.5 / 140 = 0.0035714286 off each frame. Frame 281 is k = 1 and sits at
    // index 280; k = 140 gives 1 - 0.5 = 0.5. The fire does not fade to 0: it vanishes from half
    // size in the next frame.
    for (int k = 1; k <= 140; ++k)
        EXPECT_NEAR(sizes[280 + k - 1], 1.0f - k * 0.0035714286f, 1e-5f) << k;
    EXPECT_NEAR(sizes.back(), 0.5f, 1e-4f);
    EXPECT_TRUE(Shown(burning));
    RunFrames(1);
    EXPECT_FALSE(burning->isBattleField());
    EXPECT_FALSE(Shown(burning));
    EXPECT_EQ(burning->currentState(), nullptr);
}

TEST_F(BurningTest, FiresCannotBeHurt) {
    MakeFires();
    Burning* burning = manager->GetBurning(0);
    burning->BeginBattleField({});
    // This is five times its 10000 hp, so a fire that took damage would be out.
    burning->DamageFromActor(50000);
    EXPECT_FLOAT_EQ(burning->actorStatus()->hp(), 10000.0f);
    EXPECT_TRUE(burning->isBattleField());
}

TEST_F(BurningTest, LimitHoldsUntilAFireGoesOutAndTheFireIsReused) {
    MakeFires();
    std::vector<Burning*> lit;
    for (int i = 0; i < 4; ++i) {
        // Each fire is lit before the next is asked for, since the choice goes by what is burning.
        lit.push_back(manager->GetBurning(0));
        lit.back()->BeginBattleField({float(i), 0, 0});
        RunFrames(10);
    }
    EXPECT_TRUE(manager->CanGenerateBurning());
    lit.push_back(manager->GetBurning(7));  // the type is not compared
    lit.back()->BeginBattleField({4, 0, 0});
    EXPECT_FALSE(manager->CanGenerateBurning());
    EXPECT_EQ(FailureOf([&] { manager->GetBurning(0); }), "burning is nothing");
    // The first fire goes out after 421 updates; the others were lit 10 frames apart.
    RunFrames(421 - 40);
    EXPECT_TRUE(manager->CanGenerateBurning());
    EXPECT_EQ(manager->GetBurning(0), lit[0]);
    lit[0]->BeginBattleField({0, 3, 0});
    // It went out at size 0.5 with its frames used up; lighting it again must reset both.
    EXPECT_FLOAT_EQ(Scale(lit[0]), 1.0f);
    EXPECT_EQ(lit[0]->onFire().restOnFireFramePerSec(), 420);
    EXPECT_FALSE(manager->CanGenerateBurning());
}

class BurningCountTest : public BurningTest {
    // The value has to be stored before MakeFires reads the tuning count. Being private does not
    // keep the base class from reaching this override, since the call is virtual.
    void StorePrefs(engine::Prefs& prefs) override { prefs.SetInt("BurningMaxGenerateCount", 2); }
};

TEST_F(BurningCountTest, LimitIsTheTuningFireCount) {
    MakeFires();
    EXPECT_EQ(manager->maxBurningGenerateCount(), 2);
    ASSERT_EQ(manager->burningList().size(), 2u);
    manager->GetBurning(0)->BeginBattleField({});
    EXPECT_TRUE(manager->CanGenerateBurning());
    manager->GetBurning(0)->BeginBattleField({});
    EXPECT_FALSE(manager->CanGenerateBurning());
}

}  // namespace
}  // namespace HC
