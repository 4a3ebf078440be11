// The bot's skills as a player meets them: a newcomer who looks at the field for a while wins
// the first stage that nobody at the screen loses, and a regular player loses stages that an
// expert wins.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "headless/bot_policy.h"
#include "headless/level_runner.h"

using namespace inkfront::headless;

namespace {

constexpr int kFramesPerSecond = 60;

TEST(SkillsTest, ANewcomerLooksForSecondsThenWinsTheFirstStage) {
    LevelOptions options;
    options.stage = 1;
    options.seed = 1;
    BotPolicy newcomer(nullptr, FindBotSkill("newcomer"), 1);
    std::optional<int> firstTouch;
    const LevelResult r = RunLevel(options, newcomer, [&](engine::Engine& eng, int frame) {
        if (!firstTouch && eng.GetSystem<engine::InputSystem>().current().down) firstTouch = frame;
    });
    EXPECT_EQ(r.result, "win");
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_TRUE(firstTouch.has_value());
    EXPECT_GE(*firstTouch, 8 * kFramesPerSecond);
    EXPECT_LE(*firstTouch, 12 * kFramesPerSecond);
}

// The castle's defenders hold the first stage for half a minute at least; then it falls.
TEST(SkillsTest, NobodyAtTheScreenLosesTheFirstStageAfterHalfAMinute) {
    for (uint64_t seed : {1, 2, 3}) {
        LevelOptions options;
        options.stage = 1;
        options.seed = seed;
        IdlePolicy idle;
        const LevelResult r = RunLevel(options, idle);
        EXPECT_EQ(r.result, "lose") << "seed " << seed;
        EXPECT_GE(r.frames, 30 * kFramesPerSecond) << "seed " << seed;
    }
}

struct SkillCase {
    int stage;
    uint64_t seed;
};

class SkillGapTest : public ::testing::TestWithParam<SkillCase> {};

// The pass held by infantry (8), archers before the tents beyond two rivers (9), everything
// with a fast tent (10): the regular player, who picks kinds at random, cuts only once blocked
// and burns only tents, loses where the expert wins.
TEST_P(SkillGapTest, ARegularPlayerLosesAStageAnExpertWins) {
    LevelOptions options;
    options.stage = GetParam().stage;
    options.seed = GetParam().seed;
    BotPolicy regular(nullptr, FindBotSkill("regular"), GetParam().seed);
    BotPolicy expert(nullptr, FindBotSkill("expert"), GetParam().seed);
    EXPECT_EQ(RunLevel(options, regular).result, "lose");
    EXPECT_EQ(RunLevel(options, expert).result, "win");
}

INSTANTIATE_TEST_SUITE_P(Stages, SkillGapTest,
                         ::testing::Values(SkillCase{8, 1}, SkillCase{9, 1}, SkillCase{10, 1}),
                         [](const auto& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
