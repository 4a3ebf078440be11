// The battle as the pointer plays it: the touch mapping, strokes that draw or do not, the
// three-column placement, and who fights whom when the contact passes offer partners.
#include <gtest/gtest.h>

#include "e2e/battle_support.h"
#include "game/definitions/tuning_keys.h"
#include "game/drawing/draw_gauge.h"
#include "game/flow/play_controller.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"

using namespace inkfront::headless;

namespace {

/// Own soldiers on the field besides the stage's castle defenders (who stand there from the
/// start and, in these short plays, live).
int OwnOnField(HeadlessGame& game) {
    int n = 0;
    for (HC::Solider* s : game.main()->soliderManager()->ownSoliderList()) n += s->isBattleField();
    return n - static_cast<int>(
                   game.main()->stageRoot()->stageView()->ownCastleDefenderSoliderView.size());
}

HC::PlayController* Play(HeadlessGame& game) {
    return game.engine().FindObjectOfType<HC::PlayController>();
}

class BattleTest : public ::testing::Test {
  protected:
    void StartStage(int stage) {
        game.SelectStage(stage);
        game.Boot();
        game.PressPlay();
    }
    HeadlessGame game;
};

TEST_F(BattleTest, TouchMappingFollowsTheWideningView) {
    StartStage(1);
    engine::Camera* touch = game.main()->cameraRoot()->touchCamera();
    HC::PlayController* play = Play(game);
    struct Case {
        float size, viewportY, extraY;
    };
    // At 0.65 of the height, or at the closest view, the field point is the finger's point;
    // at 0.85 with the widest view (6.5) it lies 0.2 * 2 * 1.75 = 0.7 higher.
    for (Case c : {Case{4.5f, 0.85f, 0.0f}, Case{6.5f, 0.65f, 0.0f}, Case{6.5f, 0.85f, 0.7f}}) {
        touch->orthographicSize(c.size);
        engine::Vector3 screen = touch->ViewportToScreenPoint({0.3f, c.viewportY, 0});
        engine::Vector3 world = touch->ScreenToWorldPoint({screen.x, screen.y, 10});
        engine::Vector3 field = play->TouchToField(screen);
        EXPECT_NEAR(field.x, world.x, 1e-4f);
        EXPECT_NEAR(field.y, world.y + c.extraY, 1e-4f) << c.size << " " << c.viewportY;
    }
}

TEST_F(BattleTest, AStrokeOnOwnGroundPlacesSoldiersAndPays) {
    StartStage(1);
    float gauge = game.main()->ownDrawGauge()->curDrawGaugeValue();
    e2e::Stroke(game, {-1.5f, -3.6f}, {1.5f, -3.6f}, 30);
    game.Tick(32);
    // 3 units of line at 0.2 per soldier.
    EXPECT_GE(OwnOnField(game), 12);
    EXPECT_LT(game.main()->ownDrawGauge()->curDrawGaugeValue(), gauge - 0.5f);
}

TEST_F(BattleTest, AStrokeThatStartsOnAGenerateButtonPlacesNothing) {
    StartStage(1);
    auto& events = game.engine().GetSystem<engine::EventSystem>();
    engine::Vector2 button = events.ScreenPointOf("GenerateInfantryButton");
    game.pointer().Drag(button, e2e::ScreenOf(game, {1.5f, -3.6f}), 40);
    game.Tick(42);
    EXPECT_EQ(OwnOnField(game), 0);
    game.pointer().Release();
    game.Tick(2);
    // After lifting the finger a new stroke draws again.
    e2e::Stroke(game, {-1.5f, -3.6f}, {1.5f, -3.6f}, 30);
    game.Tick(32);
    EXPECT_GT(OwnOnField(game), 0);
}

TEST_F(BattleTest, AnEmptyGaugeNeitherDrawsNorCuts) {
    StartStage(1);
    game.main()->ownDrawGauge()->ConsumeDrawGaugeByGenerateActor(1.0f);
    game.Tick();
    ASSERT_TRUE(game.main()->ownDrawGauge()->isEmptyDrawGauge());
    game.pointer().Drag(e2e::ScreenOf(game, {-1.5f, -3.6f}), e2e::ScreenOf(game, {1.5f, -3.6f}),
                        20);
    game.Tick(21);
    EXPECT_EQ(OwnOnField(game), 0);
}

TEST(BattleColumnsTest, ThreeColumnsWithTwoFreeSoldiersPayOnce) {
    HeadlessGame game;
    game.prefs().SetInt("MultipleColumnsSoliderGenerate", 1);
    // The fewest the tuning accepts, tripled by the three columns.
    const int count = static_cast<int>(HC::FindTuningKey("MaxBattleFieldCount")->min);
    game.prefs().SetInt("MaxBattleFieldCount", count);
    game.Boot();
    game.PressPlay();
    HC::SoliderManager* soliders = game.main()->soliderManager();
    // Take all infantrymen but two away, off the line's spot.
    for (int i = 0; i < 3 * count - 2; ++i)
        soliders->GetOwnSolider(0)->BeginBattleField({2.5f - 0.1f * static_cast<float>(i % 25),
                                                      -4.5f - 0.2f * static_cast<float>(i / 25), 0},
                                                     false);
    ASSERT_NE(soliders->GetOwnSolider(0), nullptr);
    float before = game.main()->ownDrawGauge()->curDrawGaugeValue();
    Play(game)->DrawLine({0, -3, 0});
    std::vector<float> ys;
    for (HC::Solider* s : soliders->ownSoliderList())
        if (s->isBattleField() && s->soliderType() == 0 && s->viewTransform()->position().x == 0.0f)
            ys.push_back(s->viewTransform()->position().y);
    ASSERT_EQ(ys.size(), 2u);
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], -3.25f, 1e-5f);
    EXPECT_NEAR(ys[1], -3.0f, 1e-5f);
    EXPECT_LT(game.main()->ownDrawGauge()->curDrawGaugeValue(), before);
    EXPECT_EQ(game.log().CountContaining(engine::LogLevel::Warning, "Solider Stock 切れ"), 1);
}

TEST_F(BattleTest, ContactPassesOfferTheFirstEnemyInTheList) {
    StartStage(1);
    HC::SoliderManager* soliders = game.main()->soliderManager();
    HC::Solider* own = soliders->GetOwnSolider(0);
    own->BeginBattleField({0, 0, 0}, false);
    HC::Solider* first = soliders->GetPoolEnemySolider(0);
    first->BeginBattleField({0.5f, 0.0f, 0}, false);
    HC::Solider* second = soliders->GetPoolEnemySolider(0);
    ASSERT_NE(first, second);
    second->BeginBattleField({0.0f, 0.3f, 0}, false);  // nearer, but later in the list
    Play(game)->UpdateOwnSoliderCollision();
    // The own soldier takes the first enemy of the list, though the second stands nearer; the
    // second is offered the own soldier too and fights it without being fought back.
    EXPECT_EQ(own->battle().partnerActor(), first);
    EXPECT_EQ(first->battle().partnerActor(), own);
    EXPECT_EQ(second->battle().partnerActor(), own);
}

}  // namespace
