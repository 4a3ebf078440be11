/*
 * Builds an effect root from an inline template in a bare engine and tests its pools of hit, death
 * and explosion effects. A lookup hands out an effect, BeginEffect shows it, and EndEffect makes
 * it available again. When no effect can be given, the lookup throws, and the tests compare the
 * message.
 */
#include "game/scene/effect_root.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "game/definitions/tuning_keys.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/scene/solider_effect_view.h"

namespace HC {
namespace {

/// An effect root wired to the game's effect templates, with the fewest soldiers per side the
/// tuning accepts.
class EffectRootTest : public ::testing::Test {
  protected:
    const int kPerSide = static_cast<int>(FindTuningKey("MaxBattleFieldCount")->min);
    EffectRootTest() {
        // The preference is set before the tuning manager and the root are initialised, so that
        // the pools are built with this size.
        eng.prefs().SetInt("MaxBattleFieldCount", kPerSide);
        eng.CreateObject("Tuning")->AddComponent<TuningOptionManager>()->Init();
        const engine::Template effects("EffectRootTest", "effect_root_test.json",
                                       nlohmann::json::parse(R"({
            "name": "EffectRoot",
            "components": [{"type": "EffectRoot", "settings": {
                "ownHitEffect": {"template": "Prefabs/Effects/OwnHitEffect"},
                "enemyHitEffect": {"template": "Prefabs/Effects/EnemyHitEffect"},
                "ownDeathEffect": {"template": "Prefabs/Effects/OwnDeathEffect"},
                "enemyDeathEffect": {"template": "Prefabs/Effects/EnemyDeathEffect"},
                "explosionEffect": {"template": "Prefabs/Effects/ExplosionEffect"}}}]})"));
        root = eng.Instantiate(effects)->GetComponent<EffectRoot>();
        root->Init();
    }
    // Returns the error's message, or "(found)" when the lookup succeeds, so a missing failure
    // shows up as a plain text mismatch. Other exception types pass through and fail the test.
    static std::string FailureOf(const std::function<void()>& lookup) {
        try {
            lookup();
        } catch (const engine::GameError& e) {
            return e.what();
        }
        return "(found)";
    }
    engine::Engine eng{engine::EngineOptions{}};
    EffectRoot* root = nullptr;
};

TEST_F(EffectRootTest, PoolsAreBuiltHiddenBelowTheRoot) {
    // kPerSide × 4 side effects and 10 explosions, all inactive children of the root.
    EXPECT_EQ(root->transform()->childCount(), kPerSide * 4 + EffectRoot::ExplosionEffectCount);
    for (engine::Transform* child : root->transform()->children())
        EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "OwnHitEffect");
    EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->name(), "EnemyHitEffect");
}

TEST_F(EffectRootTest, ARequestPastTheSidesPoolFailsWhileTheOtherSideServes) {
    // Beginning each effect at once keeps it in use, so after kPerSide rounds the own hit pool is
    // used up. The enemy hit and own death pools must still serve.
    for (int i = 0; i < kPerSide; ++i) root->GetHitEffect(ArmyType::Own)->BeginEffect({0, 0, 0});
    EXPECT_EQ(FailureOf([&] { root->GetHitEffect(ArmyType::Own); }), "not pool");
    SoliderEffectView* enemy = root->GetHitEffect(ArmyType::Enemy);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->isDisplay());
    EXPECT_NE(root->GetDeathEffect(ArmyType::Own), nullptr);
}

// Needs at least two effects per side. With both showing and only the first ended, the next lookup
// must return the first.
TEST_F(EffectRootTest, EndedEffectIsHandedOutAgainByLowestIndex) {
    SoliderEffectView* first = root->GetDeathEffect(ArmyType::Enemy);
    first->BeginEffect({1, 2, 3});
    EXPECT_TRUE(first->isDisplay());
    EXPECT_EQ(first->transform()->position(), engine::Vector3(1, 2, 3));
    SoliderEffectView* second = root->GetDeathEffect(ArmyType::Enemy);
    EXPECT_NE(second, first);
    second->BeginEffect({0, 0, 0});
    first->EndEffect();
    EXPECT_EQ(root->GetDeathEffect(ArmyType::Enemy), first);
}

TEST_F(EffectRootTest, ExplosionsRunOutAfterTen) {
    for (int i = 0; i < EffectRoot::ExplosionEffectCount; ++i)
        root->GetExplosionEffect()->BeginEffect({0, 0, 0});
    EXPECT_EQ(FailureOf([&] { root->GetExplosionEffect(); }), "not pool");
}

// The value 2 is neither army, and the lookup must fail like an empty pool instead of serving
// another side's effect.
TEST_F(EffectRootTest, UnknownSideFindsNothing) {
    EXPECT_EQ(FailureOf([&] { root->GetHitEffect(static_cast<ArmyType>(2)); }), "not pool");
}

TEST_F(EffectRootTest, DestroyEffectsRemovesEveryPooledObject) {
    root->DestroyEffects();
    // The children are counted only after a tick, which lets the engine finish removing the
    // destroyed objects.
    eng.Tick();
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_EQ(FailureOf([&] { root->GetHitEffect(ArmyType::Own); }), "not pool");
}

}  // namespace
}  // namespace HC
