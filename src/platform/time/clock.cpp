/*
 * Advances real, unscaled and game time once a frame, then hands out the fixed steps that fit into
 * game time. BeginFrame comes first, since ConsumeFixedStep measures against the time it sets.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

void Clock::BeginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  ++frameCount_;
  realTime_ += realSeconds;
  // A 2 s stall at scale 0.5 adds 2 s of real time, 1/3 s unscaled and 1/6 s of game time.
  unscaledDeltaTime_ = std::min(realSeconds, kMaximumDeltaTime);
  unscaledTime_ += unscaledDeltaTime_;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
}

void Clock::SetTimeScale(float scale) {
  // The negated comparison also catches NaN, which compares false with everything.
  if (!(scale >= 0.0f) || !std::isfinite(scale)) {
    throw std::invalid_argument("time scale must be a finite number >= 0, got " +
                                std::to_string(scale));
  }
  timeScale_ = scale;
}

void Clock::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
    throw std::invalid_argument("fixed step must be a finite number > 0, got " +
                                std::to_string(seconds));
  }
  fixedDeltaTime_ = seconds;
}

bool Clock::ConsumeFixedStep() {
  // A small tolerance keeps 0.02 s steps from drifting a step late through rounding.
  if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-9) return false;
  fixedTime_ += fixedDeltaTime_;
  return true;
}

}  // namespace platform
