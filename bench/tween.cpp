// Stepping 500 running float tweens against a plain loop that works out the same 500 eased
// values directly: the cost of the tween engine's bookkeeping, callbacks and type erasure.
#include <vector>

#include "platform/tween/ease.h"
#include "platform/tween/tween_engine.h"
#include "ratio_reporter.h"

namespace {

constexpr int kTweens = 500;
constexpr float kFrame = 1.0f / 60.0f;

float DurationOf(int i) { return 1.0f + 0.001f * i; }

void BM_Tick500Tweens(benchmark::State& state) {
  std::vector<float> values(kTweens);
  platform::TweenEngine tweens;
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[i];
    tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 10.0f, DurationOf(i)).SetLoops(-1);
  }
  for (auto _ : state) {
    tweens.Tick(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Tick500Tweens);

// The same work without an engine: advance, wrap the loop, ease, interpolate, store.
void BM_Tick500Tweens_Baseline(benchmark::State& state) {
  struct Lerp {
    float start = 0, end = 10, duration = 1;
    double elapsed = 0;
  };
  std::vector<float> values(kTweens);
  std::vector<Lerp> lerps(kTweens);
  for (int i = 0; i < kTweens; ++i) lerps[i].duration = DurationOf(i);
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) {
      Lerp& l = lerps[i];
      l.elapsed += kFrame;
      if (l.elapsed >= l.duration) l.elapsed -= l.duration;
      const float e = platform::Evaluate(platform::kDefaultEase,
                                         static_cast<float>(l.elapsed / l.duration));
      values[i] = l.start + (l.end - l.start) * e;
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Tick500Tweens_Baseline);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
