// The battle frame headless at a fixed workload: each army held at exactly N soldiers on the
// field, fighting in the middle, the castles topped up so the level never ends, and one region
// cut a frame at a place not cut before. Beside each size, the same world's Box2D alone: the
// frame's b2World stepped with the game off, timed per frame like the game. A counting
// allocator reports the allocations a frame, the engine's frame profile where the time goes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "game/definitions/game_define.h"
#include "game/drawing/region_generator.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/frame/main.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "headless/headless_game.h"
#include "support/counting_allocator.h"

using namespace inkfront::headless;

namespace {

constexpr float kOwnLineY = -0.6f;
constexpr float kEnemyLineY = 0.6f;
constexpr float kRowSpacing = 0.25f;
constexpr int kPerRow = 25;
// Frames before timing starts: the armies meet and the field settles into its steady churn.
constexpr int kWarmUpFrames = 240;
constexpr float kCutRadius = 0.35f;

/// A battle with each army held at `perSide` soldiers on the field.
class SteadyBattle {
  public:
    explicit SteadyBattle(int perSide) : _perSide(perSide), _game(1) {
        _game.SelectStage(2);  // a stage with a drawable region
        // Enough soldiers of each kind in both pools, and room on the field for all of them.
        _game.prefs().SetInt(std::string(HC::GameDefine::PrefsKey::MaxBattleFieldCount), perSide);
        _game.Boot();
        _game.PressPlay();
        _main = _game.main();
        _soliders = _main->soliderManager();
        Refill();
    }

    engine::Engine& engine() { return _game.engine(); }

    /// Places soldiers until each army has `perSide` on the field again: the fallen come back
    /// at their army's line, cycling through the kinds.
    void Refill() {
        const int own = OnField(_soliders->ownSoliderList());
        for (int i = own; i < _perSide; ++i)
            if (HC::Solider* s = _soliders->GetOwnSolider(_nextKind++ % 3))
                s->BeginBattleField(Slot(i, kOwnLineY, -1), false);
        const int enemy = OnField(_soliders->poolEnemySoliderList());
        for (int i = enemy; i < _perSide; ++i)
            if (HC::Solider* e = _soliders->GetPoolEnemySolider(_nextKind++ % 3))
                e->BeginBattleField(Slot(i, kEnemyLineY, 1), false);
    }

    /// Heals both castles, so that no soldier that breaks through ends the level.
    void HoldCastles() {
        for (HC::ArmyType army : {HC::ArmyType::Own, HC::ArmyType::Enemy})
            _main->castleManager()->GetCastle(army)->actorStatus()->hp(
                HC::GameDefine::Castle::DefaultHp);
    }

    /// One cut per region at the next place of a raster over the region; a region cut all over
    /// is built full again first (untimed when `state` is given).
    void CutNext(benchmark::State* state) {
        const auto& regions = _main->stageRoot()->stageView()->regionGenerators;
        _cuts.resize(regions.size());
        for (size_t i = 0; i < regions.size(); ++i) {
            HC::RegionGenerator* r = regions[i];
            const engine::Vector3 centre = r->transform()->position();
            const engine::Vector3 half = r->offset();
            const int columns = static_cast<int>(2 * half.x / kCutRadius) + 1;
            const int rows = static_cast<int>(2 * half.y / kCutRadius) + 1;
            if (_cuts[i] == columns * rows) {
                if (state) state->PauseTiming();
                r->GenerateMap();
                _cuts[i] = 0;
                if (state) state->ResumeTiming();
            }
            const int k = _cuts[i]++;
            const engine::Vector3 at{
                centre.x - half.x + kCutRadius * static_cast<float>(k % columns),
                centre.y - half.y + kCutRadius * static_cast<float>(k / columns), 0};
            r->Cut(at, kCutRadius, HC::ArmyType::Own);
        }
    }

    void Frame(benchmark::State* state) {
        HoldCastles();
        CutNext(state);
        _game.Tick();
        Refill();
    }

    int ownOnField() const { return OnField(_soliders->ownSoliderList()); }
    int enemyOnField() const { return OnField(_soliders->poolEnemySoliderList()); }
    bool playing() const { return _game.state() == HC::GameDefine::GlobalState::Play; }

  private:
    static int OnField(const std::vector<HC::Solider*>& list) {
        int n = 0;
        for (const HC::Solider* s : list) n += s->isBattleField();
        return n;
    }
    /// Slot i of an army's block: rows of 25 across the field, further rows behind `lineY`.
    static engine::Vector3 Slot(int i, float lineY, float behind) {
        const float x = -2.5f + 5.0f * static_cast<float>(i % kPerRow) / (kPerRow - 1);
        return {x, lineY + behind * kRowSpacing * static_cast<float>((i / kPerRow) % 4), 0};
    }

    int _perSide;
    HeadlessGame _game;
    HC::Main* _main = nullptr;
    HC::SoliderManager* _soliders = nullptr;
    int _nextKind = 0;
    std::vector<int> _cuts;  // cuts made into each region since it was last built full
};

/// The frame's split, in microseconds a frame. Each phase excludes the phases inside it:
/// box2d_us is b2World::Step; physics_us the rest of the physics world's fixed steps (moving
/// bodies to their transforms, the outlines' rebuilds, the write-back, collecting the touching
/// pairs and delivering the trigger and collision callbacks to the game); contacts_us the play
/// controller's contact passes; probes_us the soldiers' region-ahead tests; animation_us the
/// animators' advance and their events; engine_us the FixedUpdate, Start, Update and
/// LateUpdate loops without the contact passes and probes inside them. What the total holds
/// beyond their sum: input, coroutines, timers, end of frame, and the benchmark's own cut and
/// refill of the armies.
void ReportPhases(benchmark::State& state, const engine::FrameProfile& profile) {
    using Phase = engine::FrameProfile::Phase;
    const double frames = static_cast<double>(state.iterations());
    const auto perFrame = [&](Phase phase) {
        return static_cast<double>(profile.nanoseconds(phase)) / 1e3 / frames;
    };
    state.counters["box2d_us"] = perFrame(Phase::Box2D);
    state.counters["physics_us"] = perFrame(Phase::Physics);
    state.counters["contacts_us"] = perFrame(Phase::Contacts);
    state.counters["probes_us"] = perFrame(Phase::Probes);
    state.counters["animation_us"] = perFrame(Phase::Animation);
    state.counters["engine_us"] = perFrame(Phase::Engine);
}

void BM_SteadyBattle(benchmark::State& state) {
    SteadyBattle battle(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) battle.Frame(nullptr);
    engine::FrameProfile& profile = battle.engine().frameProfile();
    profile.Reset();
    profile.enabled(true);
    const b2World& world = battle.engine().GetSystem<engine::PhysicsWorld>().box2d();
    double contacts = 0;
    const long before = testsupport::AllocationCount();
    for (auto _ : state) {
        battle.Frame(&state);
        contacts += world.GetContactCount();
    }
    const long allocations = testsupport::AllocationCount() - before;
    profile.enabled(false);
    ReportPhases(state, profile);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["own"] = battle.ownOnField();
    state.counters["enemy"] = battle.enemyOnField();
    state.counters["playing"] = battle.playing();
    // Box2D's pairs whose boxes overlap, on average: the crowd's density, as beside it.
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}

/// The same world as the game frames see it, stepped as the frame steps it (50 steps in 60
/// frames) with nothing of the game around it. Each iteration first plays one game frame
/// (untimed), so the world keeps the crowd the game keeps (it packs tighter for long after the
/// warm-up); then the world is stepped alone (timed) and put back as it was (untimed), so
/// the game goes on from its own poses and speeds.
void BM_SteadyBattleBox2DOnly(benchmark::State& state) {
    SteadyBattle battle(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) battle.Frame(nullptr);
    b2World& world = battle.engine().GetSystem<engine::PhysicsWorld>().box2d();
    struct Pose {
        b2Body* body;
        b2Vec2 position;
        float angle;
        b2Vec2 velocity;
        float spin;
        bool awake;
    };
    std::vector<Pose> poses;
    double accumulator = 0;
    double contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Frame(nullptr);
        poses.clear();
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            poses.push_back({b, b->GetPosition(), b->GetAngle(), b->GetLinearVelocity(),
                             b->GetAngularVelocity(), b->IsAwake()});
        contacts += world.GetContactCount();
        state.ResumeTiming();
        accumulator += engine::Engine::kFrameTime;
        while (accumulator + 1e-9 >= engine::Engine::kFixedDeltaTime) {
            accumulator -= engine::Engine::kFixedDeltaTime;
            world.Step(engine::Engine::kFixedDeltaTime, engine::PhysicsWorld::kVelocityIterations,
                       engine::PhysicsWorld::kPositionIterations);
        }
        state.PauseTiming();
        for (const Pose& p : poses) {
            p.body->SetTransform(p.position, p.angle);
            p.body->SetLinearVelocity(p.velocity);
            p.body->SetAngularVelocity(p.spin);
            p.body->SetAwake(p.awake);
        }
        state.ResumeTiming();
    }
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}

// Each size's game frame and its Box2D alone side by side.
#define STEADY(N)                                                      \
    BENCHMARK(BM_SteadyBattle)->Arg(N)->Unit(benchmark::kMicrosecond); \
    BENCHMARK(BM_SteadyBattleBox2DOnly)->Arg(N)->Unit(benchmark::kMicrosecond)
STEADY(25);
STEADY(50);
STEADY(100);
STEADY(150);
STEADY(300);
#undef STEADY

}  // namespace

BENCHMARK_MAIN();
