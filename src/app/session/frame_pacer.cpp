#include "app/session/frame_pacer.h"

#include <thread>

namespace quillop::app {

FramePacer::FramePacer(int framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      lastLap_(Clock::now()),
      nextSlot_(lastLap_) {}

double FramePacer::Lap() {
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - lastLap_).count();
  lastLap_ = now;
  return seconds;
}

void FramePacer::Wait() {
  nextSlot_ += period_;
  const Clock::time_point now = Clock::now();
  if (nextSlot_ < now) nextSlot_ = now;
  std::this_thread::sleep_until(nextSlot_);
}

}  // namespace quillop::app
