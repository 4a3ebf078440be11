// A frame of a full battle allocates nothing, also while a finger cuts the drawable region and
// the fallen come back onto the field: pools, lists and scratch buffers are all filled at stage
// set-up or by the frames before. Counted by the test support's counting allocator: every
// malloc-family call of the process, Box2D's own among them, and every free.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/data/data.h"
#include "battle_support.h"
#include "game/definitions/game_define.h"
#include "game/drawing/draw_gauge.h"
#include "game/frame/main.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "headless/headless_game.h"
#include "support/counting_allocator.h"
#include "support/settled_ads.h"

namespace {

using inkfront::headless::HeadlessGame;

constexpr int kPerRow = 25;

/// Heap calls between two points of a test.
struct HeapCalls {
    long allocations = testsupport::AllocationCount();
    long frees = testsupport::FreeCount();
    HeapCalls Since() const {
        return {testsupport::AllocationCount() - allocations, testsupport::FreeCount() - frees};
    }
};

/// Stage 2 (a drawable region across the field at y 1.55) with two blocks of as many soldiers
/// as the parameter says facing each other in the middle of the field, one kind after another.
class SteadyFrameTest : public ::testing::TestWithParam<int> {
  protected:
    SteadyFrameTest() : perSide(GetParam()), game(1) {
        game.SelectStage(2);
        game.prefs().SetInt(std::string(HC::GameDefine::PrefsKey::MaxBattleFieldCount), perSide);
        game.Boot();
        // The vibration's stand-in is a log line, and the headless log keeps every line.
        HyperCasualTemplate::Data::IsVibrationOn(false);
        // On the begin screen, where the battle does not run yet.
        adsSettled = testsupport::SettleAds(game.engine(), [&] { game.Tick(); });
        game.PressPlay();
        soliders = game.main()->soliderManager();
    }

    /// Places soldiers until each army has `perSide` on the field again, slot after slot of its
    /// block; returns how many came.
    int Refill() {
        const int own = OnField(soliders->ownSoliderList());
        const int enemy = OnField(soliders->poolEnemySoliderList());
        int placed = 0;
        for (int i = std::min(own, enemy); i < perSide; ++i) {
            HC::Solider* s = i >= own ? soliders->GetOwnSolider(i % 3) : nullptr;
            HC::Solider* e = i >= enemy ? soliders->GetPoolEnemySolider(i % 3) : nullptr;
            if (s) s->BeginBattleField(Slot(i, -1), false);
            if (e) e->BeginBattleField(Slot(i, 1), false);
            placed += (s != nullptr) + (e != nullptr);
        }
        return placed;
    }
    /// Heals both castles, so that no soldier that breaks through ends the level.
    void HoldCastles() {
        for (HC::ArmyType army : {HC::ArmyType::Own, HC::ArmyType::Enemy})
            game.main()->castleManager()->GetCastle(army)->actorStatus()->hp(
                HC::GameDefine::Castle::DefaultHp);
    }
    /// A frame of the held battle: castles healed, a tick, the fallen replaced; returns how
    /// many soldiers came back.
    int HeldFrame() {
        HoldCastles();
        game.Tick();
        return Refill();
    }
    /// A finger stroke along the region at height `y`, `frames` frames long (queued only).
    void QueueCut(float y, int frames) {
        game.pointer().Drag(e2e::ScreenOf(game, {-2.0f, y}), e2e::ScreenOf(game, {2.0f, y}),
                            frames);
        game.pointer().Release();
    }
    float Gauge() { return game.main()->ownDrawGauge()->curDrawGaugeValue(); }
    int Fighting() const { return OnField(soliders->ownSoliderList()); }

    static int OnField(const std::vector<HC::Solider*>& list) {
        int n = 0;
        for (const HC::Solider* s : list) n += s->isBattleField();
        return n;
    }
    /// Slot i of an army's block: rows of 25 across the field, three more rows behind.
    engine::Vector3 Slot(int i, float side) const {
        const float x = -2.5f + 5.0f * static_cast<float>(i % kPerRow) / (kPerRow - 1);
        const float row = 0.25f * static_cast<float>(i / kPerRow % 4);
        return {x, side * (0.6f + row), 0};
    }

    const int perSide;
    HeadlessGame game;
    bool adsSettled = false;
    HC::SoliderManager* soliders = nullptr;
};

TEST_P(SteadyFrameTest, FramesOfAFullBattleAllocateNothing) {
    ASSERT_TRUE(adsSettled);
    ASSERT_EQ(Refill(), 2 * perSide);
    game.Tick(300);  // the armies meet; every buffer reaches its size
    const HeapCalls before;
    game.Tick(30);
    const HeapCalls calls = before.Since();
    EXPECT_EQ(calls.allocations, 0);
    EXPECT_EQ(calls.frees, 0);
    EXPECT_GT(Fighting(), perSide * 2 / 5) << "the battle was still in full swing while counting";
}

TEST_P(SteadyFrameTest, FramesWithACutAndSoldiersComingBackAllocateNothing) {
    constexpr int kStroke = 20;
    ASSERT_TRUE(adsSettled);
    ASSERT_EQ(Refill(), 2 * perSide);
    // The armies meet, the fallen come back, and strokes cut the region: every buffer reaches
    // its size, also those of the pooled soldiers not sent out at the start.
    int cameBack = 0;
    for (float y : {1.75f, 1.35f, 1.65f}) {
        QueueCut(y, kStroke);
        for (int i = 0; i < 150; ++i) cameBack += HeldFrame();
    }
    ASSERT_GT(cameBack, 0) << "nobody fell while warming up";

    // The press and every move of a stroke along another line of the region, counted before
    // the release (the gauge refills again from the release on).
    QueueCut(1.55f, kStroke);
    const float gauge = Gauge();
    const HeapCalls before;
    cameBack = 0;
    for (int i = 0; i <= kStroke; ++i) cameBack += HeldFrame();
    const HeapCalls calls = before.Since();
    EXPECT_EQ(calls.allocations, 0);
    EXPECT_EQ(calls.frees, 0);
    EXPECT_LT(Gauge(), gauge) << "the stroke cut nothing: cuts are paid from the gauge";
    EXPECT_GT(cameBack, 0) << "nobody came back onto the field while counting";
    EXPECT_EQ(game.state(), HC::GameDefine::GlobalState::Play);
}

// A crowd as large as the one the benchmarks hold steady, and the largest the tests meet.
INSTANTIATE_TEST_SUITE_P(PerSide, SteadyFrameTest, ::testing::Values(50, 150));

}  // namespace
