// The play loop's own answers to touches and floors: cutting and the strokes it ends, the fire
// rule of the last placement, the enemy-cannon switch, and multiplying floors of both armies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/draw_line.h"
#include "game/flow/game_status.h"
#include "game/scene/camera_root.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_manager.h"
#include "game/structures/multipul_floor_status.h"
#include "play_fixture.h"

namespace HC::testing {
namespace {

// Feeds strokes, cuts and floor contacts to the play loop and reads back its state, the draw
// gauge, the drawn line and the soldiers on the field. Move turns a field point into a screen
// point and sends it through TouchMoved, so finding what lies under the finger is part of the
// test; DrawLine, CutRegion and OnEnterMultiplFloor are called directly when only their own rule
// matters. A paid cut leaves the loop in the DrawLine state until the touch ends, so tests lift
// the finger between strokes. The cannon and floor fixtures build on the same helpers.
constexpr int kInfantry = GameDefine::Solider::InfantryType;
// What one cut takes from the gauge.
constexpr float kCutCost = 0.001f;

class PlayLoopTest : public PlayTest {
  protected:
    // Gives the first button of the kind. If there is none it records a failure and returns null,
    // so a test should ask only for kinds its stage offers.
    ActorGenerate* Generate(ActorType type) {
        for (const auto& g : main()->actorGenerateManager()->actorGenerateList())
            if (g->actorGenerateStatus()->actorType() == type) return g.get();
        ADD_FAILURE() << "no generate button of that kind";
        return nullptr;
    }
    /// Chooses a kind with its button, as a click in the middle of no stroke.
    void Choose(ActorType type) {
        play()->OnClickGenarete(Generate(type));
        play()->TouchEnded({});
    }
    engine::Vector3 Screen(engine::Vector2 field) {
        engine::Vector2 s = e2e::ScreenOf(game, field);
        return {s.x, s.y, 0};
    }
    void Move(engine::Vector2 field) {
        play()->TouchMoved(Screen(field), {}, ScrenSwipeState::None);
    }
    float Gauge() { return main()->ownDrawGauge()->curDrawGaugeValue(); }
    size_t LinePoints() { return main()->drawLine()->drawLinePositionList().size(); }
    int OwnOnField() {
        int n = 0;
        // The list also holds soldiers who are not on the field, so its size would not do; each
        // one on the field adds 1.
        for (Solider* s : soliders()->ownSoliderList()) n += s->isBattleField();
        return n;
    }
    int EnemyOnField() {
        int n = 0;
        for (Solider* s : soliders()->enemySoliderList()) n += s->isBattleField();
        for (Solider* s : soliders()->poolEnemySoliderList()) n += s->isBattleField();
        return n;
    }
    /// The tag of the ground under a field point.
    std::string GroundTag(engine::Vector2 field) {
        // The ray can meet several colliders at one point, so hits outside the Ground layer are
        // passed over and the first ground hit gives the tag. Where there is no ground the result
        // is empty.
        engine::Camera* camera = main()->cameraRoot()->touchCamera();
        for (const auto& hit :
             engine::Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(Screen(field))))
            if (hit.transform() &&
                hit.transform()->gameObject()->layer() == GameDefine::Layer::Ground())
                return hit.transform()->gameObject()->tag();
        return "";
    }
};

// Stage 2: a drawable region across the field at y 1.55.
constexpr engine::Vector2 kRegion{0.0f, 1.55f};
constexpr engine::Vector2 kOwnGround{-2.0f, -3.0f};

TEST_F(PlayLoopTest, AStrokeThatReachesTheRegionTurnsIntoACutThatIsPaid) {
    Start(2);
    // Ending a touch sets the gauge refilling. The test needs that running, or the stop caused by
    // the cut further down would not show.
    play()->TouchEnded({});
    ASSERT_TRUE(main()->ownDrawGauge()->isRecoveryDrawGauge());
    Move(kOwnGround);
    EXPECT_EQ(LinePoints(), 1u) << "the stroke draws on own ground first";
    EXPECT_EQ(play()->localState(), PlayingState::Play);

    // No frame is ticked between the two gauge readings, so the refill cannot blur the small cost
    // of the cut.
    float before = Gauge();
    Move(kRegion);
    EXPECT_EQ(play()->localState(), PlayingState::DrawLine);
    EXPECT_NEAR(before - Gauge(), kCutCost, 1e-6f);
    EXPECT_FALSE(main()->ownDrawGauge()->isRecoveryDrawGauge()) << "the refill stops while cutting";

    // The rest of the stroke places nothing, even back on own ground.
    int placed = OwnOnField();
    // Seventeen moves across own ground. The loop stays in DrawLine throughout, which is why none
    // of them places a soldier.
    for (float x = -2.0f; x <= 2.0f; x += 0.25f) Move({x, -3.5f});
    EXPECT_EQ(OwnOnField(), placed);
    EXPECT_EQ(play()->localState(), PlayingState::DrawLine);

    play()->TouchEnded({});
    EXPECT_EQ(play()->localState(), PlayingState::Play);
    EXPECT_TRUE(main()->ownDrawGauge()->isRecoveryDrawGauge());
    // The same path as before the lift. That it now places soldiers shows that the cut, and not
    // the ground, held them back.
    for (float x = -2.0f; x <= 2.0f; x += 0.25f) Move({x, -3.5f});
    EXPECT_GT(OwnOnField(), placed) << "the next stroke draws again";
}

TEST_F(PlayLoopTest, TheFireRuleOfACutFollowsTheLastPlacement) {
    Start(2);
    const engine::Vector3 at{kRegion.x, kRegion.y, 0};
    // Lifts the finger first, since an earlier paid cut would have left the loop in DrawLine, then
    // cuts and reports whether the gauge paid. Half the cost is the threshold, clear of both 0 and
    // 0.001. The state must agree: DrawLine after a paid cut and not after a refused one. After a
    // paid cut the caller has to end the touch before placing anything.
    auto cutPays = [&] {
        play()->TouchEnded({});
        float before = Gauge();
        play()->CutRegion(ArmyType::Own, at, Screen(kRegion));
        bool paid = before - Gauge() > kCutCost / 2;
        EXPECT_EQ(play()->localState() == PlayingState::DrawLine, paid);
        return paid;
    };
    Choose(ActorType::Burning);
    EXPECT_TRUE(cutPays()) << "fire chosen, nothing placed yet: the last placement was no fire";
    play()->TouchEnded({});
    play()->DrawLine({kOwnGround.x, kOwnGround.y, 0});  // a fire is placed
    EXPECT_FALSE(cutPays());
    // Choosing a kind does not touch the record of the last placement, so the fire still forbids
    // the cut.
    Choose(ActorType::Solider);
    EXPECT_FALSE(cutPays()) << "infantry chosen, but the last placement was a fire";
    play()->TouchEnded({});
    // This placement takes the fire's place as the last one, and the same cut pays again.
    play()->DrawLine({kOwnGround.x, kOwnGround.y, 0});
    EXPECT_TRUE(cutPays());
}

TEST_F(PlayLoopTest, ACutOnTheGroundBeyondTheFrontBlocksDrawingUntilTheFingerLifts) {
    Start(1);
    // An own soldier at y 3.0 carries the front up the field, which puts y 2.0 below it and y 5.0
    // beyond it.
    Draw(ArmyType::Own, kInfantry, {2.5f, 3.0f});
    game.Tick();  // the front follows the soldier
    const engine::Vector2 enemyBelowFront{-2.0f, 2.0f};
    // Confirms that the point really is enemy ground; otherwise the drawing below would prove
    // nothing about the front.
    ASSERT_EQ(GroundTag(enemyBelowFront), GameDefine::Tag::Enemy);
    ASSERT_EQ(GroundTag(kOwnGround), GameDefine::Tag::Own);

    Choose(ActorType::Solider);
    Move(enemyBelowFront);
    EXPECT_EQ(LinePoints(), 1u) << "enemy ground below the front is drawable";
    play()->TouchEnded({});

    float before = Gauge();
    const engine::Vector2 beyond{-2.0f, 5.0f};
    // Beyond the front a cut on plain ground counts: it costs the same as a cut on a region and
    // changes the state in the same way.
    play()->CutRegion(ArmyType::Own, {beyond.x, beyond.y, 0}, Screen(beyond));
    EXPECT_EQ(play()->localState(), PlayingState::DrawLine);
    EXPECT_NEAR(before - Gauge(), kCutCost, 1e-6f);
    EXPECT_EQ(LinePoints(), 0u);

    // The click brings drawing back without a TouchEnded, so the block left by the ground cut is
    // still in force. Both points tried next were drawable ground before.
    play()->OnClickGenarete(Generate(ActorType::Solider));  // drawing resumes without cutting...
    Move(enemyBelowFront);
    Move(kOwnGround);
    EXPECT_EQ(LinePoints(), 0u) << "...but not on any ground after that cut";

    // Lifting the finger is what clears the block: the own-ground point refused a moment ago now
    // starts a line.
    play()->TouchEnded({});
    Move(kOwnGround);
    EXPECT_EQ(LinePoints(), 1u);
}

TEST_F(PlayLoopTest, ACutOnTheGroundBehindTheFrontIsNoCut) {
    Start(1);
    float before = Gauge();
    // At y -6.3 the ground lies behind the front, so the call must change neither the state nor
    // the gauge.
    play()->CutRegion(ArmyType::Own, {kOwnGround.x, -6.3f, 0}, Screen({kOwnGround.x, -6.3f}));
    EXPECT_EQ(play()->localState(), PlayingState::Play);
    EXPECT_FLOAT_EQ(Gauge(), before);
    play()->CutRegion(ArmyType::Enemy, {kRegion.x, 5.0f, 0}, Screen({kRegion.x, 5.0f}));
    EXPECT_EQ(play()->localState(), PlayingState::Play) << "enemy cuts are not the player's";
    EXPECT_FLOAT_EQ(Gauge(), before);
}

// The parameter is the value of the enemy-cannon switch.
class EnemyCanonSwitchTest : public PlayLoopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EnemyCanonSwitchTest, DrawingACannon) {
    const bool on = GetParam();
    // Written before Start, so that the level is booted with the switch in place.
    game.prefs().SetInt(GameDefine::PrefsKey::EnemyCannonInstallation, on ? 1 : 0);
    Start(1);
    Choose(ActorType::Cannon);
    CanonManager* canons = main()->canonManager();
    float before = Gauge();
    play()->DrawLine({0, -3, 0});
    // Counts by the battlefield flag because the lists also hold cannons that have not been
    // placed.
    auto onField = [](const std::vector<Canon*>& list) {
        int n = 0;
        for (Canon* c : list) n += c->isBattleField();
        return n;
    };
    // With the switch on, the drawn cannon joins the enemy army and costs nothing; with it off, it
    // is an own cannon and takes 0.2 from the gauge.
    EXPECT_EQ(onField(canons->enemyCanonList()), on ? 1 : 0);
    EXPECT_EQ(onField(canons->ownCanonList()), on ? 0 : 1);
    EXPECT_NEAR(before - Gauge(), on ? 0.0f : 0.2f, 1e-6f);

    // The cannon limit is refreshed every frame only while the switch is off.
    main()->actorGenerateManager()->SetLimitBattleField(ActorType::Cannon, false);
    game.Tick();
    // The limit was set to false by hand just before the frame. With the switch off that frame
    // turns it back to true; with it on, false stays.
    EXPECT_EQ(Generate(ActorType::Cannon)->canGenerate(), !on);
}

INSTANTIATE_TEST_SUITE_P(Switch, EnemyCanonSwitchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

class FloorFixture : public PlayLoopTest {
  protected:
    /// A floor of `value` added to the stage's floors.
    engine::SceneObject* Floor(int value) {
        // Builds the floor in code: the value goes in through settings, as component data, and the
        // status is configured before Init receives it. The manager takes ownership of the floor,
        // while the caller gets the scene object, which is what OnEnterMultiplFloor expects.
        engine::SceneObject* object = game.engine().CreateObject("TestFloor");
        auto* status = object->AddComponent<MultipulFloorStatus>();
        nlohmann::json json = {{"multipulValue", value}};
        engine::Settings settings(json, "test floor", "", nullptr, nullptr);
        status->Configure(settings);
        auto floor = std::make_unique<MultipulFloor>();
        floor->Init(object->transform(), *status);
        main()->multipulFloorManager()->AddMultipulFloor(std::move(floor));
        return object;
    }
    std::vector<Solider*> OnFieldOf(ArmyType army, Solider* except) {
        std::vector<Solider*> out;
        // Enemy soldiers are spread over two lists, the stage's own and the pool, and both have to
        // be searched; own soldiers have one. Pointers to the lists are kept so that none is
        // copied.
        const auto& lists =
            army == ArmyType::Own
                ? std::vector<const std::vector<Solider*>*>{&soliders()->ownSoliderList()}
                : std::vector<const std::vector<Solider*>*>{&soliders()->enemySoliderList(),
                                                            &soliders()->poolEnemySoliderList()};
        for (const auto* list : lists)
            for (Solider* s : *list)
                if (s->isBattleField() && s != except) out.push_back(s);
        return out;
    }
};

struct FloorCase {
    const char* name;
    ArmyType army;
    int value;
    int fieldLimit;     // MaxBattleFieldCount
    int othersOnField;  // archers standing before the walker enters
    // The smaller of value - 1 and the room left, where the walker takes a place too. A floor of 4
    // under a limit of 17 with 15 others leaves 17 - 15 - 1 = 1, so one soldier comes instead of
    // three.
    size_t added;
    // True means that the buttons may still generate, not that the limit has been reached. Enemy
    // rows leave it unread.
    bool limitAfter;  // the soldier buttons' field limit after the floor (own army)
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures
// instead of the raw bytes.
void PrintTo(const FloorCase& c, std::ostream* os) {
    *os << c.name;
}

class FloorTest : public FloorFixture, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorTest, AddsItsValueLessOneSoldiersBehindTheWalkerUpToTheLimit) {
    const FloorCase& c = GetParam();
    // Set before Start, so that the level is booted with this limit.
    game.prefs().SetInt(GameDefine::PrefsKey::MaxBattleFieldCount, c.fieldLimit);
    Start(kNoDefendersStage);
    // Fifteen others make eight at x 2.5 and seven at x 2.1, with y rising from -4.0 in steps of
    // 0.3, away from the walker at (-1, -1).
    for (int i = 0; i < c.othersOnField; ++i)  // archers and cavalry, in two files
        Draw(c.army, 1 + i % 2,
             {2.5f - 0.4f * static_cast<float>(i / 8), -4.0f + 0.3f * static_cast<float>(i % 8)});
    engine::SceneObject* floor = Floor(c.value);
    Solider* walker = Draw(c.army, kInfantry, {-1.0f, -1.0f});
    // Taken just before the floor acts, so that the new soldiers can be told apart by pointer
    // afterwards.
    std::vector<Solider*> before = OnFieldOf(c.army, walker);
    // Starts from false, so that a true found at the end must have been set by the floor call.
    main()->actorGenerateManager()->SetLimitBattleField(ActorType::Solider, false);

    // The contact is reported by hand and no frame follows, so the positions checked below are
    // those at which the soldiers were placed.
    play()->OnEnterMultiplFloor(floor, walker);

    std::vector<Solider*> added;
    for (Solider* s : OnFieldOf(c.army, walker))
        if (std::find(before.begin(), before.end(), s) == before.end()) added.push_back(s);
    ASSERT_EQ(added.size(), c.added);
    // Own soldiers face up the field, enemies down: the new ones stand 0.15 behind the walker.
    const float behind = c.army == ArmyType::Own ? -0.15f : 0.15f;
    engine::Vector2 w = At(walker);
    // The new soldiers share the walker's kind, carry the increase mark and stand at most 0.15 to
    // either side of him.
    for (Solider* s : added) {
        EXPECT_EQ(s->soliderType(), kInfantry);
        EXPECT_TRUE(s->isIncrease());
        EXPECT_NEAR(At(s).y - w.y, behind, 1e-4f);
        EXPECT_LE(std::abs(At(s).x - w.x), 0.15f + 1e-4f);
    }
    // OwnOne expects true although nothing is added, so the floor must refresh the limit even
    // then. In OwnAtTheLimit the field is full at 17 and the buttons stay blocked.
    if (c.army == ArmyType::Own) {
        for (const auto& g : main()->actorGenerateManager()->actorGenerateList())
            if (g->actorGenerateStatus()->actorType() == ActorType::Solider) {
                EXPECT_EQ(g->canGenerate(), c.limitAfter);
            }
    }
}

// Own and enemy rows come in pairs with the same numbers, so both armies must follow the same
// count. A floor of 1 adds nobody, since the walker himself is the one.
INSTANTIATE_TEST_SUITE_P(
    Floors, FloorTest,
    ::testing::Values(FloorCase{"OwnFour", ArmyType::Own, 4, 50, 0, 3, true},
                      FloorCase{"OwnOne", ArmyType::Own, 1, 50, 0, 0, true},
                      FloorCase{"OwnAtTheLimit", ArmyType::Own, 4, 17, 15, 1, false},
                      FloorCase{"EnemyFour", ArmyType::Enemy, 4, 50, 0, 3, false},
                      FloorCase{"EnemyOne", ArmyType::Enemy, 1, 50, 0, 0, false},
                      FloorCase{"EnemyAtTheLimit", ArmyType::Enemy, 4, 17, 15, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace HC::testing
