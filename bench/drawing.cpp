// One cut of a drawable region plus its rebuild (surface, outlines, wall, collider paths) and the
// hand-over to its meshes and collider, spacing 0.1 and the finger's radius 0.35, for the largest
// region the stages use (60 × 16, the band), a 60 × 40 region and an 80 × 60 one:
//   BM_CutFullRebuild  a cut at the region's left end: the first map column changes, so every
//                      cell is triangulated again (the worst case);
//   BM_FingerStroke    a finger sweeping the region row by row, 0.05 units a cut, every cut
//                      carving new ground (the region is made whole again, untimed, when swept);
//   BM_FingerStrokeAndPhysics  the same stroke with, after each cut, a ray query (the play loop
//                      makes one at every finger move: the collider's new outlines are built
//                      into the physics world for it) and one physics step (a frame's);
//   BM_CutOutOfReach   a cut that reaches no node: the shape stays as it is.
// Each reports `allocs`, heap allocations per cut: the region's own buffers are reused, the
// meshes take their data in new vectors.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/ray.h"
#include "engine/physics/physics_world.h"
#include "game/drawing/mesh_generator.h"
#include "game/drawing/region_generator.h"
#include "support/counting_allocator.h"

namespace {

using engine::Vector3;

constexpr float kSpacing = 0.1f;
constexpr float kFingerRadius = 0.35f;
constexpr float kFingerStep = 0.05f;
constexpr float kRowStep = 0.5f;

struct Region {
    engine::Engine eng{engine::EngineOptions{}};
    HC::RegionGenerator* region = nullptr;
    HC::MeshGenerator* mesh = nullptr;
    float halfWidth, halfHeight;
    Region(benchmark::State& state) {
        engine::Log::SetStderr(false);
        const int width = static_cast<int>(state.range(0));
        const int height = static_cast<int>(state.range(1));
        halfWidth = static_cast<float>(width - 1) * kSpacing / 2;
        halfHeight = static_cast<float>(height - 1) * kSpacing / 2;
        // The stage template, with its surface and wall meshes and its collider.
        engine::SceneObject* object =
            eng.Instantiate(*eng.resources().Load("Prefabs/Drawing/DrawableRegion"));
        mesh = object->GetComponent<HC::MeshGenerator>();
        region = object->GetComponent<HC::RegionGenerator>();
        region->SetGrid(kSpacing, width, height);
        region->Init();
    }
    long cutAllocations = 0;
    void Cut(float x, float y) {
        const long before = testsupport::AllocationCount();
        region->Cut(Vector3(x, y, 0), Vector3(), kFingerRadius, HC::ArmyType::Own);
        cutAllocations += testsupport::AllocationCount() - before;
    }
};

void Report(benchmark::State& state, const Region& r) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(r.cutAllocations),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = static_cast<double>(r.mesh->triangleList().size() / 3);
    state.counters["outlines"] = r.mesh->outlineCount();
}

void BM_CutFullRebuild(benchmark::State& state) {
    Region r(state);
    // Alternating between two cuts at the left end keeps changing the first map column.
    const float x = -r.halfWidth + kSpacing;
    float y = -0.5f;
    for (int i = 0; i < 4; ++i, y = -y) r.Cut(x, y);
    r.cutAllocations = 0;
    for (auto _ : state) {
        r.Cut(x, y);
        y = -y;
        state.PauseTiming();
        r.region->GenerateMap();
        state.ResumeTiming();
    }
    Report(state, r);
}

void Stroke(benchmark::State& state, bool withPhysics) {
    Region r(state);
    engine::PhysicsWorld& physics = r.eng.GetSystem<engine::PhysicsWorld>();
    std::vector<engine::RaycastHit2D> hits;
    float x = -r.halfWidth, y = -r.halfHeight, dx = kFingerStep;
    auto step = [&] {
        r.Cut(x, y);
        if (withPhysics) {
            physics.GetRayIntersectionAll(engine::Ray(Vector3(x, y, -10), Vector3(0, 0, 1)), 100.0f,
                                          engine::PhysicsWorld::kAllLayers, hits);
            physics.FixedStep(engine::Engine::kFixedDeltaTime);
        }
        x += dx;
        if (x <= r.halfWidth && x >= -r.halfWidth) return;
        dx = -dx;
        y += kRowStep;
        if (y <= r.halfHeight) return;
        y = -r.halfHeight;
        state.PauseTiming();
        r.region->GenerateMap();
        state.ResumeTiming();
    };
    for (int i = 0; i < 50; ++i) step();
    r.cutAllocations = 0;
    for (auto _ : state) step();
    Report(state, r);
}

void BM_FingerStroke(benchmark::State& state) {
    Stroke(state, false);
}
void BM_FingerStrokeAndPhysics(benchmark::State& state) {
    Stroke(state, true);
}

void BM_CutOutOfReach(benchmark::State& state) {
    Region r(state);
    r.Cut(100, 100);
    r.cutAllocations = 0;
    for (auto _ : state) r.Cut(100, 100);
    Report(state, r);
}

BENCHMARK(BM_CutFullRebuild)
    ->Args({60, 16})
    ->Args({60, 40})
    ->Args({80, 60})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FingerStroke)
    ->Args({60, 16})
    ->Args({60, 40})
    ->Args({80, 60})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FingerStrokeAndPhysics)
    ->Args({60, 16})
    ->Args({60, 40})
    ->Args({80, 60})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CutOutOfReach)
    ->Args({60, 16})
    ->Args({60, 40})
    ->Args({80, 60})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
