// Cold start to the first presented frame, as a player waits for it: each program is
// started as a new process, alternately, and timed from just before it is spawned to the
// return of its first SDL_GL_SwapWindow (noted by a preloaded library, first_present/
// swap_clock.cpp, the same way for both), and to its exit.
//
//   bench_first_present [RUNS] [-- PROGRAM ARGS... --vs BASELINE ARGS...]
//
// prints the medians and the ratios of the two programs; without programs it times
// `quillop play --window --frames 1` against bench_empty_sdl_window, the floor: a program
// that opens the same window with its GL context and presents one cleared frame. Run with
// SDL_VIDEODRIVER set as the programs need it (offscreen without a display).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Timing {
  double firstPresentMs;
  double exitMs;
};

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

Timing Run(const std::vector<std::string>& command) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  // The child's copy of the write end is descriptor 3; the parent keeps only the read end.
  constexpr int kChildFd = 3;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kChildFd);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> env = {std::string("LD_PRELOAD=") + FIRST_PRESENT_SHIM,
                                  "FIRST_PRESENT_FD=" + std::to_string(kChildFd)};
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!entry.starts_with("LD_PRELOAD=") && !entry.starts_with("FIRST_PRESENT_FD=")) env.push_back(entry);
  }
  std::vector<char*> envp, argv;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = command;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const long long start = Now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);

  std::string said;
  char buffer[64];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const long long exited = Now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command[0] + " failed");
  if (said.empty()) throw std::runtime_error(command[0] + " presented no frame");
  return {(std::stoll(said) - start) / 1e6, (exited - start) / 1e6};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 25;
  std::vector<std::string> program, baseline;
  std::vector<std::string>* into = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!into && arg == "--") {
      into = &program;
    } else if (into == &program && arg == "--vs") {
      into = &baseline;
    } else if (into) {
      into->push_back(arg);
    } else {
      runs = std::atoi(argv[i]);
    }
  }
  if (!into) {
    program = {FIRST_PRESENT_GAME, "play", "--window", "--frames", "1"};
    baseline = {FIRST_PRESENT_EMPTY};
  }
  if (program.empty() || baseline.empty() || runs < 1) {
    std::fprintf(stderr, "usage: bench_first_present [RUNS] [-- PROGRAM ARGS... --vs BASELINE ARGS...]\n");
    return 2;
  }
  try {
    std::vector<double> firstA, firstB, exitA, exitB;
    for (int i = 0; i < runs; ++i) {
      const Timing b = Run(baseline);
      const Timing a = Run(program);
      firstA.push_back(a.firstPresentMs);
      exitA.push_back(a.exitMs);
      firstB.push_back(b.firstPresentMs);
      exitB.push_back(b.exitMs);
    }
    std::printf("%d alternated runs each, medians\n", runs);
    std::printf("first presented frame: %7.1f ms vs %7.1f ms baseline  %.2fx\n", Median(firstA), Median(firstB),
                Median(firstA) / Median(firstB));
    std::printf("whole process:         %7.1f ms vs %7.1f ms baseline  %.2fx\n", Median(exitA), Median(exitB),
                Median(exitA) / Median(exitB));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_first_present: %s\n", e.what());
    return 1;
  }
  return 0;
}
