// The level turnaround (reload of the stage until it is READY again) against the first load
// of the stage (files read and parsed, scene built, until READY), both in one run.
#include <memory>

#include "app/register_types.h"
#include "framework/flow/game_state_manager.h"
#include "platform/app/engine.h"
#include "platform/backends/null/memory_store.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "ratio_reporter.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/data/type_registry.h"
#include "platform/scene/scene_manager.h"

namespace {

std::unique_ptr<platform::Engine> MakeEngine() {
  platform::EngineOptions options = platform::RecordingEngineOptions();
  options.assetRoot = QUILLOP_SOURCE_ASSETS;
  options.makePhysics = platform::CreateBulletPhysicsWorld;
  options.makeStore = [] { return std::make_unique<platform::MemoryStore>(); };
  auto engine = std::make_unique<platform::Engine>(std::move(options));
  quillop::app::RegisterAllTypes(engine->Registry());
  return engine;
}

void RunUntilReady(platform::Engine& engine) {
  for (int i = 0; i < 600; ++i) {
    engine.Frame(1.0 / 60.0);
    const auto* game = engine.Scenes().FindObjectOfType<Zorvik::GameStateManager>();
    if (game && game->GetGameState() == Zorvik::GameState::READY) return;
  }
}

void BM_LevelTurnaround(benchmark::State& state) {
  auto engine = MakeEngine();
  engine->Scenes().Load("stage");
  RunUntilReady(*engine);
  for (auto _ : state) {
    engine->Scenes().RequestLoad("stage");
    RunUntilReady(*engine);
  }
}
BENCHMARK(BM_LevelTurnaround)->Unit(benchmark::kMicrosecond);

// The first load, which the turnaround is measured against: a fresh engine reads and parses
// the scene, recipes, template and joke files before the scene is ready.
void BM_LevelTurnaround_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = MakeEngine();
    state.ResumeTiming();
    engine->Scenes().Load("stage");
    RunUntilReady(*engine);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelTurnaround_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
