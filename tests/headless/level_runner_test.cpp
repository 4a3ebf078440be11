// What a headless level counts about its tents: a tent brought down before its countdown ever
// ran out fell before its first spawn; one brought down later did not.
#include "headless/level_runner.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/frame/main.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"

using namespace inkfront::headless;

namespace {

/// Stage 1 (one tent) with nobody playing; the tent is brought down after `frame` frames of play.
LevelResult TentFallsAfter(int frame) {
    LevelOptions options;
    options.maxFrames = frame + 2;
    IdlePolicy idle;
    return RunLevel(options, idle, [&](engine::Engine& eng, int f) {
        if (f != frame) return;
        for (HC::Tent* t : eng.FindObjectOfType<HC::Main>()->tentManager()->tentList())
            t->DamageFromActor(1e6f);
    });
}

TEST(LevelRunnerTest, TentsThatFallBeforeTheirFirstSpawnAreCounted) {
    const LevelResult early = TentFallsAfter(5);
    EXPECT_EQ(early.tents, 1);
    EXPECT_EQ(early.tentsUnspawned, 1);
    // Well past the slowest first spawn (a tent spawns every few seconds).
    const LevelResult late = TentFallsAfter(15 * 60);
    EXPECT_EQ(late.tents, 1);
    EXPECT_EQ(late.tentsUnspawned, 0);
}

}  // namespace
