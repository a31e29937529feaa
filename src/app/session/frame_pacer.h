#pragma once

#include <chrono>

namespace quillop::app {

// Measures each frame on the steady clock and sleeps until the next frame's slot on a fixed
// schedule, so a window without vsync neither spins nor drifts below the rate by the
// sleep's lateness. A frame that runs past its slot restarts the schedule from now.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int framesPerSecond);
  // Real seconds since the previous call (since construction for the first).
  double Lap();
  // Sleeps until the next frame's slot.
  void Wait();

 private:
  Clock::duration period_;
  Clock::time_point lastLap_;
  Clock::time_point nextSlot_;
};

}  // namespace quillop::app
