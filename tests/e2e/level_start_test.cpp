// A level's start state: however many frames ran before the play button was pressed (a slow
// boot, a begin screen left waiting for seconds, as a person does), and whatever level ran
// before it, the level plays the same frames, hash for hash. Stages 4, 7, 8 and 11 place soldiers
// that overlap: the battle must stand still before play for them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/input/scripted_pointer.h"
#include "headless/bot_policy.h"
#include "headless/headless_game.h"
#include "headless/replay.h"

namespace {

using inkfront::headless::BattleHash;
using inkfront::headless::BotPolicy;
using inkfront::headless::HeadlessGame;

constexpr int kPlayFrames = 480;

/// The battle hash every 60 frames of the bot's play of the level `game` shows.
std::vector<uint64_t> BotHashes(HeadlessGame& game) {
    game.PressPlay();
    BotPolicy bot;
    bot.Begin(game.engine());
    std::vector<uint64_t> hashes;
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        bot.BeforeFrame(game.engine(), frame);
        game.Tick();
        if ((frame + 1) % inkfront::headless::Replay::kHashInterval == 0)
            hashes.push_back(BattleHash(*game.main()));
    }
    return hashes;
}

/// The hashes of `stage` after `extraFrames` frames on the begin screen.
std::vector<uint64_t> HashesAfterWaiting(int stage, int extraFrames) {
    HeadlessGame game(3);
    game.SelectStage(stage);
    game.Boot();
    game.Tick(extraFrames);
    return BotHashes(game);
}

TEST(LevelStart, FramesBeforePlayChangeNoHash) {
    for (int stage : {4, 6, 7, 8, 10, 11}) {
        const std::vector<uint64_t> first = HashesAfterWaiting(stage, 0);
        ASSERT_EQ(first.size(), static_cast<size_t>(kPlayFrames / 60));
        // Six frames of 1/60 s hold five fixed steps of 1/50 s: 0 to 7 extra frames meet every
        // phase of the steps against the frames; 60 and 300 wait as a person does.
        for (int extra : {1, 2, 3, 4, 5, 6, 7, 60, 300})
            EXPECT_EQ(HashesAfterWaiting(stage, extra), first)
                << "stage " << stage << " with " << extra << " frames before play";
    }
}

TEST(LevelStart, AnEarlierLevelChangesNoHash) {
    // Stage 6 starts with soldiers in contact: the order Box2D solves them in followed what the
    // world held before, until each scene got a world of its own.
    for (int earlier : {1, 5}) {
        HeadlessGame game(3);
        game.SelectStage(earlier);
        game.Boot();
        game.PressPlay();
        BotPolicy bot;
        bot.Begin(game.engine());
        for (int frame = 0; frame < 3000 && game.state() == HC::GameDefine::GlobalState::Play;
             ++frame) {
            bot.BeforeFrame(game.engine(), frame);
            game.Tick();
        }
        ASSERT_EQ(game.state(), HC::GameDefine::GlobalState::Result) << "stage " << earlier;
        game.UseScriptedPointer();
        game.pointer().Release();
        game.Tick(30);
        ASSERT_TRUE(inkfront::headless::TapResultButton(game.engine()));
        game.WaitForNextLevel();
        EXPECT_EQ(BotHashes(game), HashesAfterWaiting(earlier + 1, 0)) << "after stage " << earlier;
    }
}

}  // namespace
