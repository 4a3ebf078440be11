// One logic frame of a scene of 2,000 active objects with one component each.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

class Spinner : public engine::Component {
    INKFRONT_COMPONENT(Spinner)
  public:
    float angle = 0;

  protected:
    void Update() override { angle += engine().deltaTime(); }
};

void BM_Tick2000(benchmark::State& state) {
    engine::Engine eng{engine::EngineOptions{.loadProjectSettings = false}};
    for (int i = 0; i < 2000; ++i) eng.CreateObject("o")->AddComponent<Spinner>();
    eng.Tick();
    for (auto _ : state) eng.Tick();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Tick2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
