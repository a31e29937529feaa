#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace quillop::app {

struct Screenshot {
  std::filesystem::path file;
  double at = 0;  // real seconds since the run started
};

// The screenshots a run takes, in the order their times come (in the given order for equal
// times).
class ScreenshotSchedule {
 public:
  explicit ScreenshotSchedule(std::vector<Screenshot> shots);

  // The next shot due at `now`, or none when the next one is later or all are taken.
  const Screenshot* Due(double now) const;
  void Taken() { ++next_; }
  bool Done() const { return next_ >= shots_.size(); }

 private:
  std::vector<Screenshot> shots_;
  std::size_t next_ = 0;
};

// Pairs each --screenshot FILE with the --at SECONDS in the same place; an exception
// (UsageError) when the counts differ or a time is negative.
std::vector<Screenshot> PairScreenshots(const std::vector<std::string>& files, const std::vector<double>& times);

}  // namespace quillop::app
