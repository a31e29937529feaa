#include "app/progress_bar.h"

#include <algorithm>
#include <string>

namespace quillop::app {

ProgressBar::~ProgressBar() {
  if (drawn_) out_ << '\n' << std::flush;
}

void ProgressBar::Show(int done) {
  done = std::clamp(done, 0, total_);
  // Whole percents: a 10000-level run redraws a hundred times, not ten thousand.
  const int percent = static_cast<int>(static_cast<long long>(done) * 100 / total_);
  if (percent == shownPercent_ && done != total_) return;
  shownPercent_ = percent;
  const int filled = static_cast<int>(static_cast<long long>(done) * kWidth / total_);
  out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
       << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << done << '/' << total_
       << " levels" << std::flush;
  drawn_ = true;
}

}  // namespace quillop::app
