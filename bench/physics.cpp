// 2D physics: one fixed step of two facing armies of 150 capsule soldiers each, through our
// PhysicsWorld and through bare Box2D with the same bodies; the first step of N soldiers stacked
// on one spot (every pair begins touching in that step), both ways, so that the ratio shows what
// our contact bookkeeping adds as N grows; and one touch-ray intersection query in a battle
// scene with a drawable region of 60 x 40 cells cut full of holes.
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"

namespace {

using namespace engine;

constexpr int kColumns = 15;
constexpr int kRows = 10;  // 150 soldiers an army
constexpr float kSpacing = 0.2f;
constexpr Vector2 kCapsuleSize{0.12f, 0.2f};
constexpr float kGravity = 0.098f;
constexpr float kMarchSpeed = 1;
constexpr float kFrontGap = 0.5f;  // between the two front rows at the start
// Steps before timing starts: the armies meet and press into each other.
constexpr int kWarmUpSteps = 100;

constexpr int kRegionCellsX = 60, kRegionCellsY = 40;
constexpr float kRegionCell = 0.1f;
constexpr float kRegionZ = -0.1f;

// Soldier slot i of an army whose front row is at y = front and that marches along `dir`.
Vector2 Slot(int i, float front, float dir) {
    const int column = i % kColumns, row = i / kColumns;
    return {(column - (kColumns - 1) / 2.0f) * kSpacing, front - dir * row * kSpacing};
}

// Stands in for the soldier's contact component: it hears every callback and does nothing.
class Listener : public Component {
    INKFRONT_COMPONENT(Listener)
  public:
    int heard = 0;
    void OnCollisionStay2D(const Collision2D&) override { ++heard; }
    void OnTriggerEnter2D(Collider2D*) override { ++heard; }
};

void BuildArmies(Engine& eng) {
    eng.GetSystem<PhysicsWorld>().gravity({0, kGravity});
    SceneObject* own = eng.CreateObject("OwnPool");
    SceneObject* enemy = eng.CreateObject("EnemyPool");
    enemy->transform()->localEulerAngles({0, 0, 180});
    for (int side = 0; side < 2; ++side) {
        const float dir = side == 0 ? 1.0f : -1.0f;
        const float front = -dir * kFrontGap / 2;
        for (int i = 0; i < kColumns * kRows; ++i) {
            SceneObject* o = eng.CreateObject("Solider", (side == 0 ? own : enemy)->transform());
            const Vector2 p = Slot(i, front, dir);
            o->transform()->position({p.x, p.y, -0.005f});
            o->transform()->localEulerAngles({-90, 0, 0});
            o->layer(1);
            auto* body = o->AddComponent<Rigidbody2D>();
            body->gravityScale(dir);
            body->velocity({0, dir * kMarchSpeed});
            o->AddComponent<CapsuleCollider2D>()->size(kCapsuleSize);
            o->AddComponent<Listener>();
        }
    }
}

void BM_PhysicsWorldStep(benchmark::State& state) {
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    BuildArmies(eng);
    auto& world = eng.GetSystem<PhysicsWorld>();
    for (int i = 0; i < kWarmUpSteps; ++i) world.FixedStep(Engine::kFixedDeltaTime);
    for (auto _ : state) world.FixedStep(Engine::kFixedDeltaTime);
    state.counters["contacts"] = world.box2d().GetContactCount();
}
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond);

// The same bodies as our capsules: one eight-sided polygon on a fixed-rotation body of mass 1.
void AddCapsule(b2World& world, Vector2 p, float dir) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    def.fixedRotation = true;
    def.gravityScale = dir;
    def.linearVelocity = {0, dir * kMarchSpeed};
    b2Body* body = world.CreateBody(&def);
    b2Vec2 corners[8];
    const auto outline = CapsuleCollider2D::Outline(kCapsuleSize, CapsuleDirection2D::Vertical);
    for (int i = 0; i < 8; ++i) corners[i] = {outline[i].x, outline[i].y};
    b2PolygonShape shape;
    shape.Set(corners, 8);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 0;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
    b2MassData mass{1, {0, 0}, 0};
    body->SetMassData(&mass);
}

void BM_Box2DStep(benchmark::State& state) {
    b2World world({0, kGravity});
    for (int side = 0; side < 2; ++side) {
        const float dir = side == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < kColumns * kRows; ++i)
            AddCapsule(world, Slot(i, -dir * kFrontGap / 2, dir), dir);
    }
    auto step = [&] {
        world.Step(Engine::kFixedDeltaTime, PhysicsWorld::kVelocityIterations,
                   PhysicsWorld::kPositionIterations);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for (auto _ : state) step();
    state.counters["contacts"] = world.GetContactCount();
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond);

// N soldiers stacked within a hundredth of a unit of one spot: N(N-1)/2 contacts all begin in
// the first step. Each iteration builds the crowd afresh (not timed) and times that step.
constexpr float kStackJitter = 0.01f;

Vector2 StackSlot(int i) {
    // A fixed scatter, the same for both benchmarks.
    const float a = static_cast<float>((i * 37) % 101) / 101.0f - 0.5f;
    const float b = static_cast<float>((i * 53) % 97) / 97.0f - 0.5f;
    return {a * kStackJitter, b * kStackJitter};
}

void BM_StackedFirstStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = std::make_unique<Engine>(EngineOptions{.loadProjectSettings = false});
        for (int i = 0; i < n; ++i) {
            SceneObject* o = eng->CreateObject("Solider");
            const Vector2 p = StackSlot(i);
            o->transform()->position({p.x, p.y, -0.005f});
            o->transform()->localEulerAngles({-90, 0, 0});
            o->layer(1);
            o->AddComponent<Rigidbody2D>();
            o->AddComponent<CapsuleCollider2D>()->size(kCapsuleSize);
            o->AddComponent<Listener>();
        }
        auto& world = eng->GetSystem<PhysicsWorld>();
        state.ResumeTiming();
        world.FixedStep(Engine::kFixedDeltaTime);
        state.PauseTiming();
        state.counters["contacts"] = world.box2d().GetContactCount();
        eng.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StackedFirstStep)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_StackedFirstStepBox2DOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2{0, 0});
        for (int i = 0; i < n; ++i) AddCapsule(*world, StackSlot(i), 0);
        state.ResumeTiming();
        world->Step(Engine::kFixedDeltaTime, PhysicsWorld::kVelocityIterations,
                    PhysicsWorld::kPositionIterations);
        state.PauseTiming();
        state.counters["contacts"] = world->GetContactCount();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StackedFirstStepBox2DOnly)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);

// The drawable region: its outline, and a small square hole in every other cell of every
// other row, as after many cuts.
void BuildRegion(Engine& eng) {
    SceneObject* region = eng.CreateObject("Region");
    region->transform()->position({0, 0, kRegionZ});
    auto* polygon = region->AddComponent<PolygonCollider2D>();
    const float w = kRegionCellsX * kRegionCell, h = kRegionCellsY * kRegionCell;
    std::vector<std::vector<Vector2>> paths;
    paths.push_back({{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}});
    const float r = kRegionCell * 0.3f;
    for (int y = 1; y < kRegionCellsY; y += 2)
        for (int x = 1; x < kRegionCellsX; x += 2) {
            const float cx = -w / 2 + x * kRegionCell, cy = -h / 2 + y * kRegionCell;
            paths.push_back(
                {{cx - r, cy - r}, {cx - r, cy + r}, {cx + r, cy + r}, {cx + r, cy - r}});
        }
    polygon->pathCount(static_cast<int>(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) polygon->SetPath(static_cast<int>(i), paths[i]);
    region->layer(8);

    SceneObject* ground = eng.CreateObject("Ground");
    ground->transform()->position({0, 0, 0});
    ground->AddComponent<BoxCollider2D>()->size({6, 15});
    ground->layer(7);
}

void BM_RayIntersection(benchmark::State& state) {
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    BuildArmies(eng);
    BuildRegion(eng);
    auto& world = eng.GetSystem<PhysicsWorld>();
    world.FixedStep(Engine::kFixedDeltaTime);
    // Touch rays from the camera straight down, at points spread over the battlefield.
    std::vector<Ray> rays;
    for (int i = 0; i < 64; ++i)
        rays.emplace_back(Vector3{-2.9f + 0.09f * i, -3.1f + 0.097f * i, -10}, Vector3{0, 0, 1});
    std::vector<RaycastHit2D> hits;
    size_t next = 0, total = 0;
    for (auto _ : state) {
        world.GetRayIntersectionAll(rays[next], std::numeric_limits<float>::infinity(),
                                    PhysicsWorld::kAllLayers, hits);
        total += hits.size();
        next = (next + 1) % rays.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = benchmark::Counter(static_cast<double>(total) / state.iterations());
    state.counters["paths"] = eng.Find("Region")->GetComponent<PolygonCollider2D>()->pathCount();
}
BENCHMARK(BM_RayIntersection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
