// The bot as a player: its finger lands where it aims through the touch mapping it learns from
// the screen, its eyes see what the main camera shows (and nothing beyond the view), and it wins
// stages of each sort headless; its skills play apart, each from its own seeded choices.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "e2e/battle_support.h"
#include "engine/input/input_system.h"
#include "game/drawing/draw_gauge.h"
#include "game/flow/play_controller.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/solider_status.h"
#include "headless/bot_hand.h"
#include "headless/bot_policy.h"
#include "headless/bot_sight.h"
#include "headless/bot_skill.h"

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

TEST_F(BotTest, ScreenPointsMapBackOntoTheAimedFieldPointOnceTheMappingIsLearnt) {
    StartStage(1);
    engine::Camera* touch = game.main()->cameraRoot()->touchCamera();
    // What the screen would show: presses at several heights in views of several sizes, and
    // where the play loop put each of them.
    TouchMapping mapping;
    for (float size : {4.5f, 5.0f, 6.0f, 6.5f})
        for (float v : {0.2f, 0.4f, 0.6f, 0.8f}) {
            touch->orthographicSize(size);
            const engine::Vector3 screen = touch->ViewportToScreenPoint({0.5f, v, 0});
            const float depth = -touch->transform()->position().z;
            const float ray = touch->ScreenToWorldPoint({screen.x, screen.y, depth}).y;
            mapping.Learn(size, v, play()->TouchToField({screen.x, screen.y, 0}).y - ray);
        }
    BotHand hand(game.engine(), game.pointer(), mapping);
    // Sizes between and beside the ones seen too.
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

TEST_F(BotTest, TheSightLearnsTheTouchMappingFromTheLineItDraws) {
    game.SelectCreative(3);  // play starts with a wide view: presses land off their ray point
    game.Boot();
    game.PressPlay();
    BotSight sight;
    sight.Open(game.engine());
    BotHand hand(game.engine(), game.pointer(), sight.touch());
    for (float y : {-1.0f, -0.5f, 0.0f, 0.5f}) {
        std::vector<engine::Vector2> stroke;
        for (float x = -1.5f; x <= 1.5f; x += 0.25f) stroke.push_back({x, y});
        hand.Stroke(stroke);
        hand.Wait(2);
    }
    while (hand.busy()) {
        hand.Step();
        sight.WatchPress(hand.pressedAt());
        game.Tick();
    }
    ASSERT_GE(sight.touch().samples(), 12);
    engine::Camera* touch = game.main()->cameraRoot()->touchCamera();
    const float depth = -touch->transform()->position().z;
    float largest = 0;
    for (float v : {0.3f, 0.5f, 0.7f}) {
        const engine::Vector3 screen = touch->ViewportToScreenPoint({0.5f, v, 0});
        const float ray = touch->ScreenToWorldPoint({screen.x, screen.y, depth}).y;
        const float truth = play()->TouchToField({screen.x, screen.y, 0}).y - ray;
        largest = std::max(largest, std::abs(truth));
        EXPECT_NEAR(sight.touch().Offset(touch->orthographicSize(), v), truth, 0.02f) << v;
    }
    EXPECT_GT(largest, 0.1f);  // there was something to learn
}

TEST_F(BotTest, NoScreenPointOverAControlOrOffTheScreen) {
    StartStage(1);
    TouchMapping nothingSeen;
    BotHand hand(game.engine(), game.pointer(), nothingSeen);
    engine::Vector2 button =
        game.engine().GetSystem<engine::EventSystem>().ScreenPointOf("GenerateCavalryButton");
    EXPECT_FALSE(hand.ScreenOf(hand.FieldOf(button)));
    EXPECT_FALSE(hand.ScreenOf({0, 40}));
    EXPECT_FALSE(hand.ScreenOf({-20, -3}));
}

TEST_F(BotTest, StrokesGoThroughThePointerOneStepPerFrame) {
    StartStage(1);
    // At the closest view, where play starts, a press lands on its touch ray's point: a hand
    // that has seen nothing yet aims right.
    TouchMapping nothingSeen;
    BotHand hand(game.engine(), game.pointer(), nothingSeen);
    auto& input = game.engine().GetSystem<engine::InputSystem>();
    // The stage's castle defenders stand on the field from the start.
    std::set<const HC::Solider*> before;
    for (HC::Solider* s : game.main()->soliderManager()->ownSoliderList())
        if (s->isBattleField()) before.insert(s);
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
        if (s->isBattleField() && !before.count(s)) {
            ++placed;
            EXPECT_NEAR(s->viewTransform()->position().y, -3.6f, 0.15f);  // marching since
        }
    EXPECT_EQ(placed, 3);
}

TEST_F(BotTest, TheSightShowsTheFieldTheGaugeAndTheButtons) {
    StartStage(6);  // two own infantry units near the castle; enemy archers at their castle
    game.Tick();
    BotSight sight;
    sight.Open(game.engine());
    const Sight& seen = sight.Look(1);
    int own = 0, enemy = 0;
    for (const SeenSolider& s : seen.soliders) {
        EXPECT_TRUE(sight.InView(s.position));
        own += s.army == HC::ArmyType::Own;
        enemy += s.army == HC::ArmyType::Enemy;
    }
    int ownOnField = 0, enemyInView = 0;
    for (HC::Solider* s : game.main()->soliderManager()->ownSoliderList())
        ownOnField += s->isBattleField();
    for (HC::Solider* s : game.main()->soliderManager()->enemySoliderList())
        enemyInView += s->isBattleField() && sight.InView(s->viewTransform()->position().xy());
    EXPECT_EQ(own, ownOnField);
    EXPECT_EQ(enemy, enemyInView);
    // The enemy castle and its archers stand beyond the top of the view: not seen yet, the
    // castle is taken to lie up the field.
    EXPECT_FALSE(seen.enemyCastleSeen);
    EXPECT_GT(seen.enemyCastle.position.y, seen.ownCastle.position.y);
    EXPECT_TRUE(sight.InView(seen.ownCastle.position));
    EXPECT_EQ(sight.GroundAt({0, -3}), "Own");
    EXPECT_FALSE(sight.InView({0, 5}));
    EXPECT_EQ(sight.GroundAt({0, 5}), "");  // enemy ground, out of the view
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

TEST_F(BotTest, AnActorOutsideTheViewIsNotSeenUntilItWalksIn) {
    StartStage(11);  // enemies and tents far up the field
    BotSight sight;
    sight.Open(game.engine());
    const Sight& first = sight.Look(0);
    auto at = [](const HC::IActorBase* a) { return a->viewTransform()->position().xy(); };
    auto seenAt = [](const Sight& sight, engine::Vector2 p) -> const SeenSolider* {
        for (const SeenSolider& s : sight.soliders)
            if (engine::Vector2::Distance(s.position, p) < 1e-4f) return &s;
        return nullptr;
    };
    for (const SeenActor& t : first.tents) EXPECT_TRUE(sight.InView(t.position));
    // The bot plays: the view follows its soldiers up the field. Every frame, an enemy on the
    // field beyond the view is not seen; one that came into the view is.
    BotPolicy bot;
    bot.Begin(game.engine());
    std::map<const HC::Solider*, bool> beyond;
    const HC::Solider* walker = nullptr;
    for (int frame = 0;
         frame < 6000 && !walker && game.state() == HC::GameDefine::GlobalState::Play; ++frame) {
        bot.BeforeFrame(game.engine(), frame);
        const Sight& now = sight.Look(frame);
        HC::SoliderManager* soliders = game.main()->soliderManager();
        for (const auto* list : {&soliders->enemySoliderList(), &soliders->poolEnemySoliderList()})
            for (const HC::Solider* s : *list) {
                if (!s->isBattleField()) continue;
                if (!sight.InView(at(s))) {
                    beyond[s] = true;
                    EXPECT_EQ(seenAt(now, at(s)), nullptr) << "frame " << frame;
                } else if (beyond[s]) {
                    walker = s;
                    const SeenSolider* seen = seenAt(now, at(s));
                    ASSERT_NE(seen, nullptr) << "frame " << frame;
                    // Its look tells the army and the kind its status holds.
                    EXPECT_EQ(seen->army, HC::ArmyType::Enemy);
                    EXPECT_EQ(seen->kind, s->soliderStatus()->soliderType());
                }
            }
        game.Tick();
    }
    EXPECT_NE(walker, nullptr);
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
    EXPECT_EQ(BotSkillNames(), "newcomer, novice, regular, expert");
    // Weaker skills react later, pause longer and aim worse.
    for (size_t i = 1; i < BotSkills().size(); ++i) {
        EXPECT_LT(BotSkills()[i].reactionFrames, BotSkills()[i - 1].reactionFrames);
        EXPECT_LT(BotSkills()[i].pauseFrames, BotSkills()[i - 1].pauseFrames);
        EXPECT_LT(BotSkills()[i].aimError, BotSkills()[i - 1].aimError);
    }
    EXPECT_THROW(FindBotSkill("master"), std::invalid_argument);
}

}  // namespace
