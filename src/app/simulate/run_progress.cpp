/*
 * Turns a count of finished players into a progress bar or into log lines. Show decides first
 * whether anything is due, then works out speed and time left from the average since construction;
 * the destructor ends the bar's line.
 */
#include "app/simulate/run_progress.h"

#include <cstdio>
#include <string>

namespace quillop::app {

RunProgress::RunProgress(std::ostream& out, bool terminal, int players, int levelsPerPlayer)
    : out_(out), terminal_(terminal), players_(players > 0 ? players : 1), levelsPerPlayer_(levelsPerPlayer) {}

RunProgress::~RunProgress() {
  if (drawn_ && terminal_) out_ << '\n' << std::flush;
}

void RunProgress::Show(int done) {
  const Clock::time_point now = Clock::now();
  const int tenth = static_cast<int>(static_cast<long long>(done) * 10 / players_);
  if (terminal_) {
    // The last update skips the time limit, so the bar ends full.
    if (done < players_ && now - shownAt_ < std::chrono::milliseconds(200)) return;
  } else if (tenth == shownTenth_ || tenth == 0) {
    return;
  }
  // With 30 players, 7 done is tenth 2; a log gets its next line at 9.
  shownAt_ = now;
  shownTenth_ = tenth;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double levelsPerSecond = seconds > 0 ? static_cast<double>(done) * levelsPerPlayer_ / seconds : 0;
  const double left = done > 0 ? seconds * (players_ - done) / done : 0;
  char figures[96];
  std::snprintf(figures, sizeof figures, "%d/%d players, %.0f levels/s, %.0f s left", done, players_, levelsPerSecond,
                left);
  if (terminal_) {
    constexpr int kWidth = 30;
    const int filled = static_cast<int>(static_cast<long long>(done) * kWidth / players_);
    // The closing escape code erases what a longer earlier line left behind.
    out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << figures << "\x1b[K" << std::flush;
    drawn_ = true;
  } else {
    out_ << "quillop simulate: " << figures << '\n' << std::flush;
  }
}

}  // namespace quillop::app
