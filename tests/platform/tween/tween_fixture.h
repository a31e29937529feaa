#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/tween/tween_engine.h"

namespace tween_testing {

// A tween engine stepped by a virtual clock, and a log of callbacks with the time each ran.
// The step is a power of two, so that times add up exactly and a tween ends on the very
// step its timing says.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 16.0f;

  // Steps the engine `seconds` forward, scaled and unscaled time alike; callbacks see the
  // time at the end of their step.
  void Run(double seconds, float step = kStep) {
    const long steps = std::lround(seconds / step);
    for (long i = 0; i < steps; ++i) {
      now += step;
      tweens.Tick(step, step);
    }
  }

  // A callback that logs "what@time".
  platform::TweenCallback Note(std::string what) {
    return [this, what = std::move(what)] { log.push_back(what + "@" + Time(now)); };
  }

  static std::string Time(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
  }

  // A float to animate, through a getter and a setter.
  platform::Tween FloatTo(float& value, float end, float duration) {
    float* v = &value;
    return tweens.To([v] { return *v; }, [v](float x) { *v = x; }, end, duration);
  }

  platform::TweenEngine tweens;
  double now = 0;
  std::vector<std::string> log;
};

}  // namespace tween_testing
