// The battle frame headless: a full field at the default tuning with a region cut every frame,
// the heavy three-column tuning, the bare Box2D step of the same bodies, and a whole level.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "headless/headless_game.h"
#include "headless/level_runner.h"
#include "game/drawing/region_generator.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/frame/main.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"

using namespace inkfront::headless;

namespace {

constexpr float kOwnLineY = -0.3f;
constexpr float kEnemyLineY = 0.3f;

/// Places up to `perSide` soldiers of each army in two facing lines across the field.
int FillField(HC::SoliderManager* soliders, int perSide) {
    int own = 0, enemy = 0;
    for (int i = 0; i < perSide; ++i) {
        float x = -2.5f + 5.0f * static_cast<float>(i % 25) / 24.0f;
        float row = 0.25f * static_cast<float>(i / 25);
        if (HC::Solider* s = soliders->GetOwnSolider(i % 3)) {
            s->BeginBattleField({x, kOwnLineY - row, 0}, false);
            ++own;
        }
        if (HC::Solider* e = soliders->GetPoolEnemySolider(i % 3)) {
            e->BeginBattleField({x, kEnemyLineY + row, 0}, false);
            ++enemy;
        }
    }
    return own + enemy;
}

int OnField(HC::SoliderManager* soliders) {
    int n = 0;
    for (auto* s : soliders->ownSoliderList()) n += s->isBattleField();
    for (auto* s : soliders->poolEnemySoliderList()) n += s->isBattleField();
    return n;
}

void RunFullField(benchmark::State& state, bool heavy) {
    const int perSide = heavy ? 150 : 50;
    HeadlessGame game(1);
    game.SelectStage(2);  // a stage with a drawable region
    if (heavy) {
        game.prefs().SetInt("MultipleColumnsSoliderGenerate", 1);
        game.prefs().SetInt("MaxBattleFieldCount", 50);
    } else {
        game.prefs().SetInt("MaxBattleFieldCount", 100);  // enough enemy pool for 50 a side
    }
    game.Boot();
    game.PressPlay();
    HC::Main* main = game.main();
    HC::SoliderManager* soliders = main->soliderManager();
    auto& regions = main->stageRoot()->stageView()->regionGenerators;
    FillField(soliders, perSide);
    int frame = 0;
    for (auto _ : state) {
        // A finger crossing the region: one cut per region every frame.
        float x = -2.5f + 0.05f * static_cast<float>(frame % 100);
        for (HC::RegionGenerator* r : regions) r->Cut({x, 1.5f, 0}, 0.35f, HC::ArmyType::Own);
        game.Tick();
        if (++frame % 120 == 0 && OnField(soliders) < perSide) {
            state.PauseTiming();
            FillField(soliders, perSide);
            state.ResumeTiming();
        }
    }
    state.counters["on_field"] = OnField(soliders);
    state.counters["realtime_x"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

void BM_FullFieldDefault(benchmark::State& state) { RunFullField(state, false); }
void BM_FullFieldHeavy(benchmark::State& state) { RunFullField(state, true); }

/// Bare Box2D: the same two armies as circles of the soldiers' size, one step per 5/6 frame.
void BM_BareBox2DArmies(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.098f));
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < perSide; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.linearDamping = 2.0f;
            float x = -2.5f + 5.0f * static_cast<float>(i % 25) / 24.0f;
            float row = 0.25f * static_cast<float>(i / 25);
            def.position.Set(x, side == 0 ? kOwnLineY - row : kEnemyLineY + row);
            def.linearVelocity.Set(0.0f, side == 0 ? 1.0f : -1.0f);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = 0.075f;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1.0f;
            body->CreateFixture(&fixture);
        }
    for (auto _ : state) world.Step(1.0f / 50.0f, 8, 3);
}

void BM_IdleLostLevel(benchmark::State& state) {
    for (auto _ : state) {
        LevelOptions options;
        options.stage = 1;
        IdlePolicy idle;
        LevelResult r = RunLevel(options, idle);
        benchmark::DoNotOptimize(r.frames);
        state.counters["frames"] = r.frames;
    }
}

BENCHMARK(BM_FullFieldDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFieldHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DArmies)->Arg(50)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleLostLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
