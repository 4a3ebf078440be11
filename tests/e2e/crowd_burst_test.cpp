// Soldiers put at one spot in one frame (a multiplying floor's copies, a unit's spawn, a crowd
// drawn on one point) overlap, and the solver pushes them apart far faster than they march:
// none of them may be pushed through a drawable region. Stage 2 has one band of region across
// the field; a burst just below it (own soldiers) or just above it (enemies, as a unit spawns
// them) must leave every soldier's centre outside its solid area in every frame; so must the
// copies a multiplying floor makes beside a region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "game/definitions/game_define.h"
#include "game/flow/play_controller.h"
#include "game/frame/main.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/unit_base.h"
#include "game/soldiers/unit_manager.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_manager.h"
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

// Stage 5: a multiplying floor stands just above a block of region at x = 1.3. A soldier on the
// floor is copied behind itself, towards the block; copies of copies make a crowd of fifty at
// one spot 0.05 from the block's face in one frame.
TEST(CrowdBurstTest, AMultiplyingFloorsCopiesBesideARegionStayOutOfIt) {
    HeadlessGame game;
    game.SelectStage(5);
    game.Boot();
    game.PressPlay();
    engine::PhysicsWorld& physics = game.engine().GetSystem<engine::PhysicsWorld>();
    const int regionMask = 1 << HC::GameDefine::Layer::DrawLineArea();
    auto solid = [&](engine::Vector2 p) { return physics.OverlapPoint(p, regionMask) != nullptr; };
    const float x = 1.3f;
    float top = 1.0f;
    ASSERT_TRUE(solid({x, top}));
    while (solid({x, top})) top += 0.01f;

    HC::SoliderManager& soliders = *game.main()->soliderManager();
    const HC::MultipulFloor* floor = nullptr;
    for (const HC::MultipulFloor* f : game.main()->multipulFloorManager()->multipulFloorList())
        if (f->viewTransform()->position().y > top) floor = f;
    ASSERT_NE(floor, nullptr);
    ASSERT_GT(floor->multiplyValue(), 1);
    constexpr int kInfantry = HC::GameDefine::Solider::InfantryType;
    HC::Solider* first = soliders.GetOwnSolider(kInfantry);
    // Copies land 0.15 behind the soldier copied.
    first->BeginBattleField({x, top + 0.05f + 0.15f, 0}, false);
    HC::PlayController& play = *game.engine().FindObjectOfType<HC::PlayController>();
    auto onField = [&] {
        int n = 0;
        for (HC::Solider* s : soliders.ownSoliderList()) n += s->isBattleField();
        return n;
    };
    while (onField() < 50 && soliders.CanGenerateSolider())
        play.OnEnterMultiplFloor(floor->viewTransform()->gameObject(), first);
    ASSERT_GE(onField(), 50);
    int inside = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.Tick();
        for (HC::Solider* s : soliders.ownSoliderList())
            if (s->isBattleField() && solid(s->viewTransform()->position().xy())) ++inside;
    }
    EXPECT_EQ(inside, 0) << "soldier frames inside the block below " << top;
}

// Stage 2: twelve enemy units spawned at one point in one frame, as castles and tents spawn
// them, their overlapping formations' front rows just above the band. None of their soldiers
// gets into it.
TEST(CrowdBurstTest, UnitsSpawnedTogetherBesideARegionStayOutOfIt) {
    HeadlessGame game;
    game.SelectStage(2);
    game.Boot();
    game.PressPlay();
    engine::PhysicsWorld& physics = game.engine().GetSystem<engine::PhysicsWorld>();
    const int regionMask = 1 << HC::GameDefine::Layer::DrawLineArea();
    auto solid = [&](engine::Vector2 p) { return physics.OverlapPoint(p, regionMask) != nullptr; };
    float top = 0;
    while (!solid({0, top})) top += 0.01f;
    while (solid({0, top})) top += 0.01f;

    HC::PlayController& play = *game.engine().FindObjectOfType<HC::PlayController>();
    const HC::UnitManager& units = *game.main()->unitManager();
    constexpr int kUnits = 12;
    for (int i = 0; i < kUnits; ++i) play.OnSpawnUnit({0, top + 0.35f}, 180);
    std::vector<HC::Solider*> spawned;
    float lowest = top + 1;
    for (const HC::UnitBase* unit : units.unitList())
        for (HC::Solider* s : unit->soliderList())
            if (s->isBattleField()) {
                spawned.push_back(s);
                lowest = std::min(lowest, s->viewTransform()->position().y);
            }
    ASSERT_GE(spawned.size(), static_cast<size_t>(kUnits));
    ASSERT_GT(lowest, top);
    ASSERT_LT(lowest, top + 0.15f);
    int inside = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.Tick();
        for (HC::Solider* s : spawned)
            if (s->isBattleField() && solid(s->viewTransform()->position().xy())) ++inside;
    }
    EXPECT_EQ(inside, 0) << "soldier frames inside the band above " << top;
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
