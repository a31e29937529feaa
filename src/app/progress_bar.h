#pragma once

#include <ostream>

namespace quillop::app {

// A one-line bar of levels played, redrawn in place ("\r") only when it changes, for a
// person watching a long headless run in a terminal.
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, int total) : out_(out), total_(total > 0 ? total : 1) {}
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;
  // Ends the line, so what follows starts on a fresh one.
  ~ProgressBar();

  void Show(int done);

 private:
  static constexpr int kWidth = 40;

  std::ostream& out_;
  int total_;
  int shownPercent_ = -1;
  bool drawn_ = false;
};

}  // namespace quillop::app
