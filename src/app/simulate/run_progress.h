#pragma once

#include <chrono>
#include <ostream>

namespace quillop::app {

// How far a simulation is: players done, levels a second, time left. On a terminal one line
// redrawn in place a few times a second; elsewhere (a log, a CI job) a plain line for every
// tenth of the run, so the output stays readable.
class RunProgress {
 public:
  RunProgress(std::ostream& out, bool terminal, int players, int levelsPerPlayer);
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;
  ~RunProgress();

  void Show(int playersDone);

 private:
  using Clock = std::chrono::steady_clock;

  std::ostream& out_;
  bool terminal_;
  int players_;
  int levelsPerPlayer_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point shownAt_{};
  int shownTenth_ = 0;
  bool drawn_ = false;
};

}  // namespace quillop::app
