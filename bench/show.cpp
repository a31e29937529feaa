// One whole headless level of the stage, played by the right-answer bot, against the game
// time it covers: how many times faster than real time the game runs headless.
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/bot/bot.h"
#include "app/register_types.h"
#include "framework/flow/game_state_manager.h"
#include "platform/app/engine.h"
#include "platform/backends/null/memory_store.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/data/type_registry.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/time/clock.h"

namespace {

// CPU time of the whole process, all threads together; time spent sleeping or waiting does not
// count.
double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_HeadlessLevel(benchmark::State& state) {
  platform::EngineOptions options = platform::RecordingEngineOptions();
  options.assetRoot = QUILLOP_SOURCE_ASSETS;
  options.makePhysics = platform::CreateBulletPhysicsWorld;
  options.makeStore = [] { return std::make_unique<platform::MemoryStore>(); };
  platform::Engine engine(std::move(options));
  quillop::app::RegisterAllTypes(engine.Registry());
  double gameSeconds = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    // The engine and its memory store live across iterations, so progress saved by one would
    // otherwise carry into the next.
    engine.Store().DeleteAll();  // the first level again
    quillop::app::Bot bot("right", 1);
    // Both clocks are read before Load, so the cost of loading the stage counts as part of the
    // level.
    const double gameStart = engine.GetClock().Time();
    const double cpuStart = ProcessCpuSeconds();
    engine.Scenes().Load("stage");
    // There is no limit on frames: the loop ends only once the bot has counted a finished level.
    // Each frame advances by a fixed 1/60 s, however long it takes to compute.
    while (bot.LevelsEnded() < 1) {
      engine.Frame(1.0 / 60.0);
      bot.Tick(engine);
    }
    cpuSeconds += ProcessCpuSeconds() - cpuStart;
    gameSeconds += engine.GetClock().Time() - gameStart;
  }
  state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_level"] = 1000.0 * cpuSeconds / static_cast<double>(state.iterations());
  // A ratio of totals over all iterations: 60 game seconds played in 0.5 CPU seconds give 120.
  state.counters["times_real_time"] = gameSeconds / cpuSeconds;
}
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
