// Every tuning key where the battle uses it: a level played with the key stored at a value
// other than its default shows that value in each behaviour that reads it (hit points, costs,
// pool sizes, delays, switches), so a consumer that reads a default instead of its key fails
// here. The tuning table test checks the reading itself; scripts/tuning-mutations breaks each
// consumer in turn and expects this program to catch it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "e2e/battle_support.h"
#include "game/definitions/game_define.h"
#include "game/definitions/tuning_keys.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/draw_gauge.h"
#include "game/flow/play_controller.h"
#include "game/scene/effect_root.h"
#include "game/scene/solider_effect_view.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/solider_status.h"
#include "game/structures/burning.h"
#include "game/structures/burning_manager.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "headless/headless_game.h"

using inkfront::headless::HeadlessGame;

namespace {

using Check = std::function<void(HeadlessGame&, float value)>;

struct Row {
    // Also the name of the test, so it must be unique among the rows and made of letters, digits
    // and underscores, as GoogleTest demands of parameter names.
    std::string key;
    float value;  // in range and not the default
    std::string behaviour;
    Check check;
};

HC::PlayController& Play(HeadlessGame& game) {
    return *game.engine().FindObjectOfType<HC::PlayController>();
}

float Gauge(HeadlessGame& game) {
    return game.main()->ownDrawGauge()->curDrawGaugeValue();
}

// Walks the manager's list and returns a reference into the first entry of that type. With none to
// refer to it throws, which GoogleTest reports as a failure of the row.
const HC::ActorGenerateStatus& GenerateStatus(HeadlessGame& game, HC::ActorType actor) {
    for (const auto& g : game.main()->actorGenerateManager()->actorGenerateList())
        if (g->actorGenerateStatus()->actorType() == actor) return *g->actorGenerateStatus();
    throw std::runtime_error("no generate status");
}

// Adds up isBattleField(), true counting as 1. The lists hold whole pools, idle members included,
// so their size would not tell how many are on the field.
int OnField(const auto& list) {
    int n = 0;
    for (const auto* a : list) n += a->isBattleField();
    return n;
}

constexpr int kInfantry = HC::GameDefine::Solider::InfantryType;
// On the player's ground of stage 2, clear of everything.
const engine::Vector3 kOwnGround{0, -3, 0};

// What stage 2 (a tent, a region, both castles) shows with each key.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"SoliderHp", 77, "a soldier put on the field has that many hit points",
         [](HeadlessGame& g, float v) {
             HC::Solider* s = g.main()->soliderManager()->GetOwnSolider(kInfantry);
             s->BeginBattleField(kOwnGround, false);
             // Both figures are compared, as a soldier could get the right maximum and still start
             // with another count.
             EXPECT_EQ(s->soliderStatus()->maxHp(), v);
             EXPECT_EQ(s->actorStatus()->hp(), v);
         }},
        {"CanonHp", 333, "a cannon put on the field has that many hit points",
         [](HeadlessGame& g, float v) {
             HC::Canon* c = g.main()->canonManager()->GetOwnCanon(0);
             // A fatal assertion leaves just this lambda, which is enough to keep the null pointer
             // from being used below.
             ASSERT_NE(c, nullptr);
             c->BeginBattleField(kOwnGround);
             EXPECT_EQ(c->actorStatus()->hp(), v);
         }},
        {"CanonAttack", 123, "a cannonball takes that much from soldiers, the castle and tents",
         [](HeadlessGame& g, float v) {
             HC::SoliderManager& soliders = *g.main()->soliderManager();
             HC::Solider* e = soliders.GetPoolEnemySolider(kInfantry);
             // The soldier is put on the very point where the ball lands, so the hit does not hang
             // on the size of the blast.
             e->BeginBattleField({2.5f, 1.0f, 0}, true);
             // Hit points are read before each landing and the loss is compared, so the row needs
             // no starting values: whatever a target had, 123 must be gone.
             const float soldier = e->actorStatus()->hp();
             soliders.CheckLandingCanonDamage({2.5f, 1.0f});
             EXPECT_EQ(e->actorStatus()->hp(), soldier - v);
             HC::Castle* castle = g.main()->castleManager()->GetCastle(HC::ArmyType::Enemy);
             const float walls = castle->actorStatus()->hp();
             g.main()->castleManager()->CheckLandingCanonDamage(
                 castle->viewTransform()->position().xy());
             EXPECT_EQ(castle->actorStatus()->hp(), walls - v);
             HC::Tent* tent = g.main()->tentManager()->tentList().at(0);
             const float cloth = tent->actorStatus()->hp();
             g.main()->tentManager()->CheckLandingCanonDamage(
                 tent->viewTransform()->position().xy());
             EXPECT_EQ(tent->actorStatus()->hp(), cloth - v);
         }},
        {"MaxBattleFieldCount", 20, "pools of that size, and that many soldiers on the field",
         [](HeadlessGame& g, float v) {
             HC::SoliderManager& soliders = *g.main()->soliderManager();
             // One pool of v for each of the three soldier types: 3 * 20 = 60 soldiers.
             EXPECT_EQ(soliders.ownSoliderList().size(), 3 * static_cast<size_t>(v));
             // The types take turns (i % 3), so the 20 soldiers come as 7, 7 and 6 and no type's
             // share of the pool runs out first.
             for (int i = 0; i < static_cast<int>(v); ++i) {
                 EXPECT_TRUE(soliders.CanGenerateSolider()) << i;
                 // A grid of ten a row, 0.3 apart: i = 19 stands at x = -1.5 + 2.7 = 1.2 and, as i
                 // / 10 is a whole-number division, at y = -3 - 0.3 = -3.3.
                 soliders.GetOwnSolider(i % 3)->BeginBattleField(
                     {kOwnGround.x - 1.5f + 0.3f * static_cast<float>(i % 10),
                      kOwnGround.y - 0.3f * static_cast<float>(i / 10), 0},
                     false);
             }
             // Refused with 40 of the 60 pooled soldiers still idle: the limit is the number on
             // the field, not an empty pool.
             EXPECT_FALSE(soliders.CanGenerateSolider());
             HC::EffectRoot& effects = *g.main()->effectRoot();
             // Each effect is begun before the next is asked for, and no frame runs in between
             // that could end one, so all 20 are busy when the request after the loop must throw.
             for (int i = 0; i < static_cast<int>(v); ++i)
                 effects.GetHitEffect(HC::ArmyType::Own)->BeginEffect(kOwnGround);
             EXPECT_THROW(effects.GetHitEffect(HC::ArmyType::Own), engine::GameError);
         }},
        {"BurningMaxGenerateCount", 3, "that many fires in the pool and on the field",
         [](HeadlessGame& g, float v) {
             HC::BurningManager& fires = *g.main()->burningManager();
             EXPECT_EQ(fires.burningList().size(), static_cast<size_t>(v));
             EXPECT_EQ(fires.maxBurningGenerateCount(), static_cast<int>(v));
         }},
        {"SoliderGenerateCost", 7, "a soldier drawn costs that share of the gauge",
         [](HeadlessGame& g, float v) {
             // The key is a percentage and the cost a fraction of the gauge: 7 gives 0.07.
             EXPECT_FLOAT_EQ(GenerateStatus(g, HC::ActorType::Solider).generateCost(), v / 100);
             // No frame runs between the two readings, so their difference is the cost of this one
             // draw. The subtraction loses some float digits, hence the tolerance.
             const float before = Gauge(g);
             Play(g).DrawLine(kOwnGround);
             EXPECT_NEAR(before - Gauge(g), v / 100, 1e-5f);
         }},
        {"BurningGenerateCost", 4, "a fire drawn costs that share of the gauge",
         [](HeadlessGame& g, float v) {
             EXPECT_FLOAT_EQ(GenerateStatus(g, HC::ActorType::Burning).generateCost(), v / 100);
             // Drawing places whatever kind is selected, so the button is tapped first, and three
             // frames let the tap take effect before the gauge is read.
             e2e::TapObject(g, "GenerateBurningButton");
             g.Tick(3);
             const float before = Gauge(g);
             Play(g).DrawLine(kOwnGround);
             EXPECT_NEAR(before - Gauge(g), v / 100, 1e-5f);
             EXPECT_EQ(OnField(g.main()->burningManager()->burningList()), 1);
         }},
        {"EnemyCannonInstallation", 1, "a cannon drawn is the enemy's and costs nothing",
         [](HeadlessGame& g, float) {
             e2e::TapObject(g, "GenerateCanonButton");
             g.Tick(3);
             const float before = Gauge(g);
             Play(g).DrawLine(kOwnGround);
             // Exact equality is meant: a free draw subtracts nothing, so no rounding can creep
             // in.
             EXPECT_EQ(Gauge(g), before);
             EXPECT_EQ(OnField(g.main()->canonManager()->enemyCanonList()), 1);
             // Shows that the cannon changed sides and was not added to both.
             EXPECT_EQ(OnField(g.main()->canonManager()->ownCanonList()), 0);
         }},
        {"MultipleColumnsSoliderGenerate", 1, "a soldier drawn comes in three columns",
         [](HeadlessGame& g, float) {
             Play(g).DrawLine(kOwnGround);
             EXPECT_EQ(OnField(g.main()->soliderManager()->ownSoliderList()), 3);
         }},
        {"EnemySoliderDelayOffenceSec", 2.5f, "the enemy waits that long before it marches",
         [](HeadlessGame& g, float v) {
             const HC::SoliderManager& soliders = *g.main()->soliderManager();
             EXPECT_TRUE(soliders.isDelayEnemySoliderMarch());
             // Counted down by one a fixed step from the start of play.
             EXPECT_NEAR(soliders.delayOffenceFrames(), v * 50, 3);
         }},
        {"CastleSpawnEnemyUnit", 1, "the enemy castle may spawn units",
         [](HeadlessGame& g, float) {
             // Asks for the permission alone; no spawn is awaited.
             EXPECT_TRUE(g.main()->castleManager()->GetCastle(HC::ArmyType::Enemy)->canSpawnUnit());
         }},
    };
    return rows;
}

class TuningConsumersTest : public ::testing::TestWithParam<Row> {};

TEST_P(TuningConsumersTest, TheBehaviourThatReadsTheKeyFollowsIt) {
    const Row& row = GetParam();
    const HC::TuningKey* key = HC::FindTuningKey(row.key);
    // An unknown key ends the test here, before its default and range are read through the null
    // pointer.
    ASSERT_NE(key, nullptr);
    ASSERT_NE(row.value, key->fallback) << "the value must tell the key from its default";
    ASSERT_TRUE(key->InRange(row.value));
    HeadlessGame game;
    // The stage and the key's value are stored before Boot, so whatever is built from then on, the
    // pools among them, finds them in place.
    game.SelectStage(2);
    // Stored by the key's own type. The cast cuts off a fraction, so a row for a whole-number key
    // needs a whole value; otherwise the check would expect a number that was never stored.
    if (key->isFloat())
        game.prefs().SetFloat(key->key, row.value);
    else
        game.prefs().SetInt(key->key, static_cast<int>(row.value));
    game.Boot();
    game.PressPlay();
    // Adds the row's sentence to each failure reported from inside the check.
    SCOPED_TRACE(row.behaviour);
    row.check(game, row.value);
}

INSTANTIATE_TEST_SUITE_P(Keys, TuningConsumersTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.key; });

}  // namespace
