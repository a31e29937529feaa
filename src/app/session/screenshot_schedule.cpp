/*
 * Holds a run's shots in time order and gives them out one by one. The caller asks Due, takes the
 * shot it gets and calls Taken, then asks again until Due returns null; without Taken, Due gives
 * the same shot again.
 */
#include "app/session/screenshot_schedule.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/usage_error.h"

namespace quillop::app {

ScreenshotSchedule::ScreenshotSchedule(std::vector<Screenshot> shots) : shots_(std::move(shots)) {
  std::stable_sort(shots_.begin(), shots_.end(), [](const Screenshot& a, const Screenshot& b) { return a.at < b.at; });
}

// Looking at one shot is enough, since the constructor sorted them by time.
const Screenshot* ScreenshotSchedule::Due(double now) const {
  return !Done() && shots_[next_].at <= now ? &shots_[next_] : nullptr;
}

std::vector<Screenshot> PairScreenshots(const std::vector<std::string>& files, const std::vector<double>& times) {
  if (files.size() != times.size()) {
    throw UsageError("each --screenshot FILE needs its --at SECONDS: got " + std::to_string(files.size()) +
                     " files and " + std::to_string(times.size()) + " times");
  }
  std::vector<Screenshot> shots;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (times[i] < 0) throw UsageError("--at takes seconds from the start, not " + std::to_string(times[i]));
    shots.push_back({files[i], times[i]});
  }
  return shots;
}

}  // namespace quillop::app
