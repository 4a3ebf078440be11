// Soldiers put at one spot in one frame (a multiplying floor's copies, a unit's spawn, a crowd
// drawn on one point) overlap, and the solver pushes them apart far faster than they march:
// none of them may be pushed through a drawable region. Stage 2 has one band of region across
// the field; a burst just below it (own soldiers) or just above it (enemies) must leave every
// soldier's centre outside its solid area in every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "game/definitions/game_define.h"
#include "game/frame/main.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "headless/headless_game.h"

using inkfront::headless::HeadlessGame;

namespace {

struct BurstCase {
    std::string name;
    HC::ArmyType army;
    int soldiers;
};

class CrowdBurstTest : public ::testing::TestWithParam<BurstCase> {};

TEST_P(CrowdBurstTest, NoSoldierIsPushedIntoTheRegion) {
    const BurstCase& c = GetParam();
    HeadlessGame game;
    game.SelectStage(2);
    // Pools large enough for fifty enemies of one kind beside the stage's own.
    game.prefs().SetInt(HC::GameDefine::PrefsKey::MaxBattleFieldCount, 150);
    game.Boot();
    game.PressPlay();
    engine::PhysicsWorld& physics = game.engine().GetSystem<engine::PhysicsWorld>();
    const int regionMask = 1 << HC::GameDefine::Layer::DrawLineArea();
    auto solid = [&](engine::Vector2 p) { return physics.OverlapPoint(p, regionMask) != nullptr; };
    // The band's faces at x = 0, found from the field's middle.
    float bottom = 0, top = 0;
    while (!solid({0, bottom})) bottom += 0.01f;
    top = bottom;
    while (solid({0, top})) top += 0.01f;
    ASSERT_GT(top - bottom, 1.0f);

    HC::SoliderManager& soliders = *game.main()->soliderManager();
    const bool own = c.army == HC::ArmyType::Own;
    // 0.05 from the face the army meets, inside a disc of radius 0.05.
    const engine::Vector2 centre{0, own ? bottom - 0.05f - 0.05f : top + 0.05f + 0.05f};
    constexpr int kInfantry = HC::GameDefine::Solider::InfantryType;
    for (int i = 0; i < c.soldiers; ++i) {
        HC::Solider* s =
            own ? soliders.GetOwnSolider(kInfantry) : soliders.GetPoolEnemySolider(kInfantry);
        ASSERT_NE(s, nullptr) << i;
        const float angle = 2.399963f * static_cast<float>(i);  // the golden angle: a sunflower
        const float radius = 0.05f * std::sqrt((static_cast<float>(i) + 0.5f) / c.soldiers);
        s->BeginBattleField(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0}, !own);
    }
    int inside = 0, seenOnField = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.Tick();
        for (HC::Solider* s : own ? soliders.ownSoliderList() : soliders.poolEnemySoliderList()) {
            if (!s->isBattleField()) continue;
            ++seenOnField;
            if (solid(s->viewTransform()->position().xy())) ++inside;
        }
    }
    EXPECT_GT(seenOnField, c.soldiers * 60);
    EXPECT_EQ(inside, 0) << "soldier frames inside the band from " << bottom << " to " << top;
}

INSTANTIATE_TEST_SUITE_P(Bursts, CrowdBurstTest,
                         ::testing::Values(BurstCase{"TwentyOwnBelow", HC::ArmyType::Own, 20},
                                           BurstCase{"FiftyOwnBelow", HC::ArmyType::Own, 50},
                                           BurstCase{"TwentyEnemiesAbove", HC::ArmyType::Enemy, 20},
                                           BurstCase{"FiftyEnemiesAbove", HC::ArmyType::Enemy, 50}),
                         [](const ::testing::TestParamInfo<BurstCase>& info) {
                             return info.param.name;
                         });

}  // namespace
