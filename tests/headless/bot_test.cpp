// The bot as a player: its finger lands where it aims through the play loop's own touch
// mapping, its eyes see what the screen shows, and it wins stages of each sort headless; its
// skills play apart, each from its own seeded choices.
#include <gtest/gtest.h>

#include "headless/bot_hand.h"
#include "headless/bot_policy.h"
#include "headless/bot_sight.h"
#include "headless/bot_skill.h"
#include "e2e/battle_support.h"
#include "engine/input/input_system.h"
#include "game/drawing/draw_gauge.h"
#include "game/flow/play_controller.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"

using namespace inkfront::headless;

namespace {

class BotTest : public ::testing::Test {
  protected:
    void StartStage(int stage) {
        game.SelectStage(stage);
        game.Boot();
        game.PressPlay();
    }
    HC::PlayController* play() { return game.engine().FindObjectOfType<HC::PlayController>(); }
    HeadlessGame game;
};

TEST_F(BotTest, ScreenPointsMapBackOntoTheAimedFieldPoint) {
    StartStage(1);
    BotHand hand(game.engine(), game.pointer());
    engine::Camera* touch = game.main()->cameraRoot()->touchCamera();
    // At the closest view the mapping is the touch ray's point; wider views stretch it.
    for (float size : {4.5f, 5.5f, 6.5f}) {
        touch->orthographicSize(size);
        for (engine::Vector2 field :
             {engine::Vector2{0, -3}, {-1.5f, -1}, {2, 1}, {-2.2f, -4.2f}}) {
            std::optional<engine::Vector2> screen = hand.ScreenOf(field);
            ASSERT_TRUE(screen) << size << " " << field.x << " " << field.y;
            engine::Vector3 back = play()->TouchToField({screen->x, screen->y, 0});
            EXPECT_NEAR(back.x, field.x, 1e-3f) << size;
            EXPECT_NEAR(back.y, field.y, 1e-3f) << size;
            EXPECT_NEAR(hand.FieldOf(*screen).y, field.y, 1e-3f);
        }
    }
}

TEST_F(BotTest, NoScreenPointOverAControlOrOffTheScreen) {
    StartStage(1);
    BotHand hand(game.engine(), game.pointer());
    engine::Vector2 button =
        game.engine().GetSystem<engine::EventSystem>().ScreenPointOf("GenerateCavalryButton");
    EXPECT_FALSE(hand.ScreenOf(hand.FieldOf(button)));
    EXPECT_FALSE(hand.ScreenOf({0, 40}));
    EXPECT_FALSE(hand.ScreenOf({-20, -3}));
}

TEST_F(BotTest, StrokesGoThroughThePointerOneStepPerFrame) {
    StartStage(1);
    BotHand hand(game.engine(), game.pointer());
    auto& input = game.engine().GetSystem<engine::InputSystem>();
    hand.Stroke({{-1, -3.6f}, {-0.5f, -3.6f}, {0, -3.6f}});
    std::vector<bool> down;
    for (int i = 0; i < 5; ++i) {
        hand.Step();
        game.Tick();
        down.push_back(input.current().down);
    }
    EXPECT_EQ(down, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(hand.busy());
    // The three points lie 0.5 apart: each placed a soldier where it was aimed.
    int placed = 0;
    for (HC::Solider* s : game.main()->soliderManager()->ownSoliderList())
        if (s->isBattleField()) {
            ++placed;
            EXPECT_NEAR(s->viewTransform()->position().y, -3.6f, 0.15f);  // marching since
        }
    EXPECT_EQ(placed, 3);
}

TEST_F(BotTest, TheSightShowsTheFieldTheGaugeAndTheButtons) {
    StartStage(6);  // two own infantry units, an enemy unit and archers at the castle
    game.Tick();
    BotSight sight;
    sight.Open(game.engine());
    const Sight& seen = sight.Look(1);
    int own = 0, enemyArchers = 0;
    for (const SeenSolider& s : seen.soliders) {
        own += s.army == HC::ArmyType::Own;
        enemyArchers +=
            s.army == HC::ArmyType::Enemy && s.kind == HC::GameDefine::Solider::ArcherType;
    }
    int ownOnField = 0;
    for (HC::Solider* s : game.main()->soliderManager()->ownSoliderList())
        ownOnField += s->isBattleField();
    EXPECT_EQ(own, ownOnField);
    EXPECT_EQ(enemyArchers, 5);
    EXPECT_GT(seen.enemyCastle.position.y, seen.ownCastle.position.y);
    EXPECT_EQ(seen.tents.size(), 1u);
    EXPECT_EQ(sight.GroundAt({0, -3}), "Own");
    EXPECT_EQ(sight.GroundAt({0, 5}), "Enemy");
    EXPECT_EQ(sight.GroundAt({0, 40}), "");
    EXPECT_TRUE(seen.buttons[static_cast<int>(BotKind::Infantry)].selected);
    EXPECT_TRUE(seen.buttons[static_cast<int>(BotKind::Canon)].enabled);

    // An empty gauge shows: the fill and the covers of every button.
    game.main()->ownDrawGauge()->ConsumeDrawGaugeByGenerateActor(1.0f);
    game.Tick();
    const Sight& empty = sight.Look(2);
    EXPECT_FLOAT_EQ(empty.gauge, game.main()->ownDrawGauge()->curDrawGaugeValue());
    for (const SeenButton& b : empty.buttons) EXPECT_FALSE(b.enabled);
}

struct WinCase {
    int stage, creative;
};

class BotWinsTest : public ::testing::TestWithParam<WinCase> {};

// A region to cut (2), tents to burn and shoot (7), a maze of regions (creative 4).
TEST_P(BotWinsTest, TheBotWinsWithoutErrors) {
    LevelOptions options;
    options.stage = GetParam().stage;
    options.creative = GetParam().creative;
    BotPolicy bot;
    LevelResult r = RunLevel(options, bot);
    EXPECT_EQ(r.result, "win");
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_GT(r.ownPlaced, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, BotWinsTest,
                         ::testing::Values(WinCase{2, 0}, WinCase{7, 0}, WinCase{1, 4}));

LevelResult PlayStage(int stage, std::string_view skill, uint64_t gameSeed, uint64_t botSeed) {
    LevelOptions options;
    options.stage = stage;
    options.seed = gameSeed;
    BotPolicy bot(nullptr, FindBotSkill(skill), botSeed);
    return RunLevel(options, bot);
}

TEST(BotSkillTest, EverySkillWinsTheFirstStage) {
    for (const BotSkill& skill : BotSkills()) {
        LevelResult r = PlayStage(1, skill.name, 1, 1);
        EXPECT_EQ(r.result, "win") << skill.name;
        EXPECT_TRUE(r.errors.empty()) << skill.name;
    }
}

// Stage 11 (cavalry riding out at the start, three tents, archers at the castle) is lost by a
// novice, who meets the riders late with any kind and has neither cannons nor fire, and won by
// an expert.
TEST(BotSkillTest, ANoviceLosesAStageAnExpertWins) {
    EXPECT_EQ(PlayStage(11, "novice", 1, 1).result, "lose");
    EXPECT_EQ(PlayStage(11, "expert", 1, 1).result, "win");
}

TEST(BotSkillTest, TheBotsChoicesComeFromItsOwnSeed) {
    const LevelResult first = PlayStage(1, "regular", 1, 1);
    EXPECT_EQ(PlayStage(1, "regular", 1, 1).stateHash, first.stateHash);
    // Same game, another bot seed: other reactions and aim, another battle.
    EXPECT_NE(PlayStage(1, "regular", 1, 2).stateHash, first.stateHash);
}

TEST(BotSkillTest, SkillsAreFoundByName) {
    EXPECT_EQ(FindBotSkill("novice").name, "novice");
    EXPECT_EQ(BotSkillNames(), "novice, regular, expert");
    // Weaker skills react later, pause longer and aim worse.
    for (size_t i = 1; i < BotSkills().size(); ++i) {
        EXPECT_LT(BotSkills()[i].reactionFrames, BotSkills()[i - 1].reactionFrames);
        EXPECT_LT(BotSkills()[i].pauseFrames, BotSkills()[i - 1].pauseFrames);
        EXPECT_LT(BotSkills()[i].aimError, BotSkills()[i - 1].aimError);
    }
    EXPECT_THROW(FindBotSkill("master"), std::invalid_argument);
}

}  // namespace
