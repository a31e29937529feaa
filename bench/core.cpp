// Events against plain std::function calls, and one frame of a scene of 200 components
// against a plain loop of 200 virtual calls. Both loops hold two classes, alternating, so
// that each call stays a real virtual call.
#include <functional>
#include <memory>
#include <vector>

#include "platform/app/engine.h"
#include "platform/core/event.h"
#include "platform/scene/scene.h"
#include "ratio_reporter.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"

namespace {

struct Counter {
  int hits = 0;
  void Hit(int n) { hits += n; }
};

void BM_EventRaise8(benchmark::State& state) {
  std::vector<Counter> counters(8);
  platform::Event<int> event;
  for (Counter& c : counters) event.Subscribe<&Counter::Hit>(c);
  for (auto _ : state) {
    event.Raise(1);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(counters[0].hits);
}
BENCHMARK(BM_EventRaise8);

void BM_EventRaise8_Baseline(benchmark::State& state) {
  std::vector<Counter> counters(8);
  std::vector<std::function<void(int)>> calls;
  for (Counter& c : counters) calls.emplace_back([&c](int n) { c.Hit(n); });
  for (auto _ : state) {
    for (const auto& call : calls) call(1);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(counters[0].hits);
}
BENCHMARK(BM_EventRaise8_Baseline);

class Empty : public platform::Component {
 protected:
  void Update() override { benchmark::ClobberMemory(); }
};
class OtherEmpty : public platform::Component {
 protected:
  void Update() override { benchmark::ClobberMemory(); }
};

void BM_Frame200Components(benchmark::State& state) {
  platform::EngineOptions options = platform::RecordingEngineOptions();
  options.assetRoot = ".";
  platform::Engine engine(std::move(options));
  auto scene = std::make_unique<platform::Scene>("bench", engine.GetClock());
  for (int i = 0; i < 200; ++i) {
    platform::GameObject& object = scene->CreateObject("o");
    if (i % 2) {
      object.AddComponent<Empty>();
    } else {
      object.AddComponent<OtherEmpty>();
    }
  }
  platform::Scene& live = engine.Scenes().Adopt(std::move(scene));
  live.RunStarts();
  for (auto _ : state) live.Update();
}
BENCHMARK(BM_Frame200Components);

struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update() = 0;
};
struct EmptyUpdatable : Updatable {
  void Update() override { benchmark::ClobberMemory(); }
};
// A second type, so that the compiler cannot turn the baseline's virtual calls into direct
// ones by guessing the only implementation, as it cannot for the scene's components.
struct OtherUpdatable : Updatable {
  void Update() override { benchmark::ClobberMemory(); }
};

void BM_Frame200Components_Baseline(benchmark::State& state) {
  std::vector<std::unique_ptr<Updatable>> objects;
  for (int i = 0; i < 200; ++i) {
    if (i % 2) {
      objects.push_back(std::make_unique<EmptyUpdatable>());
    } else {
      objects.push_back(std::make_unique<OtherUpdatable>());
    }
  }
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
  }
}
BENCHMARK(BM_Frame200Components_Baseline);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
