/*
 * Checks the components that hold what is to be drawn: line points, template settings for
 * renderers and looks, and the clock of particle effects. Lines and effects are driven directly on
 * objects made in code, while the template test writes JSON, instantiates it and reads the values
 * back from each component. Effect timing comes from the engine's frames at 60 a second, so frame
 * counts in the tests stand for exact times, and activating or deactivating the object starts or
 * stops the effect.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/render/render.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

TEST(LineRendererTest, PointCountGrowsAndShrinksAndIndicesAreChecked) {
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    auto* line = eng.CreateObject("line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 0);
    line->positionCount(3);
    line->SetPosition(2, {1, 2, 0});
    // Growing the line fills the new points with zero, so index 0 reads as zero although only
    // index 2 was written.
    EXPECT_EQ(line->GetPosition(0), Vector3::zero());
    EXPECT_EQ(line->GetPosition(2), (Vector3{1, 2, 0}));
    // Valid indices run from 0 to the count minus 1, for reading as well as writing; an index at
    // the count does not grow the line.
    EXPECT_THROW(line->SetPosition(3, {}), std::out_of_range);
    EXPECT_THROW(line->GetPosition(-1), std::out_of_range);
    line->positionCount(1);
    EXPECT_EQ(line->positions().size(), 1u);
    const Vector3 stroke[] = {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0.1f, 0}};
    // Replaces the points and the count together: the line held one point and now holds three.
    line->SetPositions(stroke);
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), (Vector3{0.1f, 0, 0}));
    // Unlike a bad index, a negative count is not refused; it is treated as 0 and empties the
    // line.
    line->positionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
}

class DrawablesTemplateTest : public ::testing::Test {
  protected:
    // As a fixture member it is built before the test body's engine and outlives it, so the files
    // are there for as long as the engine may read them.
    testsupport::TempAssets assets;
};

TEST_F(DrawablesTemplateTest, SettingsConfigureLineMeshRendererLookAndEffect) {
    assets.Write("Resources/Prefabs/Drawables.json", R"({"name": "Drawables", "components": [
        {"type": "LineRenderer", "settings": {"startWidth": 0.15, "endWidth": 0.15,
            "numCapVertices": 10, "useWorldSpace": true, "material": "OwnLine",
            "color": [0, 0, 1]}},
        {"type": "MeshRenderer", "settings": {"material": "Region", "color": [0.2, 0.8, 0.2, 0.5]}},
        {"type": "MeshFilter"},
        {"type": "Look", "settings": {"kind": "Capsule", "color": [1, 0, 0], "size": [1, 2, 1]}},
        {"type": "ParticleEffect", "settings": {"kind": "Explosion", "duration": 0.5,
            "size": 0.3, "playOnAwake": false}}]})");
    assets.Write("Resources/Prefabs/BadEffect.json", R"({"name": "BadEffect", "components": [
        {"type": "ParticleEffect", "settings": {"duration": 0}}]})");
    Engine eng;
    SceneObject* o = eng.Instantiate(*eng.resources().Load("Prefabs/Drawables"));
    auto* line = o->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.15f);
    EXPECT_EQ(line->numCapVertices(), 10);
    EXPECT_EQ(line->material(), "OwnLine");
    // The single "color" setting reaches the end colour too, and its three numbers give an opaque
    // alpha of 1.
    EXPECT_EQ(line->endColor(), (Color{0, 0, 1, 1}));
    auto* renderer = o->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->material(), "Region");
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);
    EXPECT_NE(o->GetComponent<MeshFilter>(), nullptr);
    auto* look = o->GetComponent<Look>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->kind(), "Capsule");
    EXPECT_EQ(look->size(), (Vector3{1, 2, 1}));
    auto* effect = o->GetComponent<ParticleEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->kind(), "Explosion");
    EXPECT_FALSE(effect->isPlaying());
    // The bad duration surfaces on instantiation as an AssetError, while the setter called from
    // code reports a GameError.
    EXPECT_THROW(eng.Instantiate(*eng.resources().Load("Prefabs/BadEffect")), AssetError);
}

TEST(ParticleEffectTest, ActivationPlaysFromTheStartAndDeactivationStops) {
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    SceneObject* o = eng.CreateObject("hit");
    auto* effect = o->AddComponent<ParticleEffect>();
    effect->duration(0.5f);
    o->SetActive(false);  // a pooled effect waits hidden
    EXPECT_FALSE(effect->isPlaying());
    o->SetActive(true);  // BeginEffect
    EXPECT_TRUE(effect->isPlaying());
    eng.Run(12);
    // 12 frames / 60 = 0.2 s, which is 0.2 / 0.5 = 0.4 of the duration.
    EXPECT_NEAR(effect->time(), 0.2f, 1e-4f);
    EXPECT_NEAR(effect->normalizedTime(), 0.4f, 1e-4f);
    eng.timeScale(0);
    // The frames still run, but at time scale 0 each adds no game time to the effect.
    eng.Run(30);
    EXPECT_NEAR(effect->time(), 0.2f, 1e-4f);  // stands still with the game
    eng.timeScale(1);
    eng.Run(19);  // 31 frames = 0.517 s in all: a non-looping effect has ended
    EXPECT_FALSE(effect->isPlaying());
    o->SetActive(false);  // EndEffect, then shown again: starts over
    o->SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
    // The clock must go back to zero on activation; otherwise a reused effect would show up
    // already ended.
    EXPECT_EQ(effect->time(), 0.0f);
    effect->loop(true);
    eng.Run(36);  // 0.6 s: one run done, 0.1 s into the next
    EXPECT_TRUE(effect->isPlaying());
    // The overshoot past the end is carried over, 0.6 - 0.5 = 0.1 s, rather than dropped by a
    // reset to 0.
    EXPECT_NEAR(effect->time(), 0.1f, 1e-4f);
    o->SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_THROW(effect->duration(-1), GameError);
}

}  // namespace
