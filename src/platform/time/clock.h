#pragma once

#include <cstdint>

namespace platform {

// The engine's one clock. Game time is scaled by the time scale; real time is not.
// Advanced once per frame by the main loop (with the real elapsed time in a window, with a
// fixed virtual frame when headless).
class Clock {
 public:
  static constexpr double kDefaultFixedStep = 0.02;
  // Longest game-time step of one frame, so a stall does not run away in fixed steps.
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  // Starts a frame that took `realSeconds` of real time.
  void BeginFrame(double realSeconds);

  float DeltaTime() const { return static_cast<float>(deltaTime_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  double RealtimeSinceStartup() const { return realTime_; }
  std::uint64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // Negative scales are refused with an exception.
  void SetTimeScale(float scale);

  float FixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
  // Non-positive steps are refused with an exception.
  void SetFixedDeltaTime(float seconds);
  // Game time reached by the fixed-step updates; during a fixed update, the time of that step.
  double FixedTime() const { return fixedTime_; }

  // The fixed steps due in this frame: call until it returns false.
  bool ConsumeFixedStep();

  int TargetFrameRate() const { return targetFrameRate_; }
  // -1 means as fast as the display allows.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double realTime_ = 0;
  double fixedDeltaTime_ = kDefaultFixedStep;
  double fixedTime_ = 0;
  std::uint64_t frameCount_ = 0;
  float timeScale_ = 1.0f;
  int targetFrameRate_ = -1;
};

}  // namespace platform
