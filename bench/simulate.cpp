// The balancing lab's speed: one simulated player (the random bot, 100 levels of the stage),
// played in a process of its own as `quillop simulate` plays each player. The time is the
// player process's CPU time (user and system), which the machine's load hardly changes;
// the counters give levels per CPU second and game seconds played per CPU second.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "app/simulate/player_heap.h"
#include "app/simulate/player_run.h"
#include "app/simulate/tunables.h"

namespace {

struct Played {
  double cpuSeconds = 0;
  double gameSeconds = 0;
};

Played PlayInChild(int levels, std::uint64_t seed) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    quillop::app::KeepFreedMemoryForReuse();
    quillop::app::PlayerPlan plan;
    plan.seed = seed;
    plan.levels = levels;
    plan.bot = "random";
    plan.scene = "stage";
    plan.assetRoot = QUILLOP_SOURCE_ASSETS;
    const quillop::app::Tunables none;
    const int game = quillop::app::PlayPlayer(plan, none).gameMilliseconds;
    [[maybe_unused]] const ssize_t written = ::write(fds[1], &game, sizeof game);
    ::_exit(0);
  }
  ::close(fds[1]);
  int game = 0;
  [[maybe_unused]] const ssize_t got = ::read(fds[0], &game, sizeof game);
  ::close(fds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the player's process failed");
  const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), game / 1000.0};
}

void BM_SimulatedPlayer(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  double cpu = 0;
  double game = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const Played played = PlayInChild(levels, seed++);
    state.SetIterationTime(played.cpuSeconds);
    cpu += played.cpuSeconds;
    game += played.gameSeconds;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["levels_per_cpu_s"] = levels * iterations / cpu;
  state.counters["cpu_ms_per_level"] = cpu * 1000 / (levels * iterations);
  state.counters["x_real_time"] = game / cpu;
}
BENCHMARK(BM_SimulatedPlayer)->Arg(100)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
