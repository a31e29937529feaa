#include "app/window/frame_pacer.h"

#include <thread>

namespace quillop::app {

FramePacer::FramePacer(int framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      frameStart_(Clock::now()) {}

double FramePacer::Lap() {
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - frameStart_).count();
  frameStart_ = now;
  return seconds;
}

void FramePacer::Wait() { std::this_thread::sleep_until(frameStart_ + period_); }

}  // namespace quillop::app
