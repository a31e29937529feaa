#pragma once

#include <chrono>

namespace quillop::app {

// Measures each frame on the steady clock and sleeps off what is left of the frame's share
// of a second, so a window without vsync does not spin.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int framesPerSecond);
  // Real seconds since the previous call (since construction for the first).
  double Lap();
  // Sleeps until the current frame's time is used up.
  void Wait();

 private:
  Clock::duration period_;
  Clock::time_point frameStart_;
};

}  // namespace quillop::app
