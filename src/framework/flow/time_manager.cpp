/*
 * Switches the engine clock between normal and slowed time, and applies a frame rate and a quality
 * level at start-up. The manager records the normal scale and step in Awake, and both switches
 * build on those records. SlowMotionAction drives the pair from a routine that waits, slows, waits
 * and restores.
 */
#include "framework/flow/time_manager.h"

#include <stdexcept>

#include "framework/core/service_container.h"
#include "platform/app/engine.h"
#include "platform/render/quality_settings.h"
#include "platform/time/clock.h"

namespace Zorvik {

void TimeManager::Awake() {
  platform::Clock& clock = platform::Engine::Current().GetClock();
  clock.SetTimeScale(timeScale);
  originalFixedDeltaTimeScale = clock.FixedDeltaTime();
  originalTimeScale = timeScale;
}

void TimeManager::ActiveSlowMotion() {
  platform::Clock& clock = platform::Engine::Current().GetClock();
  isActive = true;
  clock.SetTimeScale(slowdownFactor);
  // Scales the recorded step, not the current one, so a second call while active does not shrink
  // it again: 0.02 at factor 0.5 gives 0.01 each time.
  clock.SetFixedDeltaTime(slowdownFactor * originalFixedDeltaTimeScale);
}

void TimeManager::StopSlowMotion() {
  if (!isActive) return;
  platform::Clock& clock = platform::Engine::Current().GetClock();
  isActive = false;
  clock.SetFixedDeltaTime(originalFixedDeltaTimeScale);
  clock.SetTimeScale(originalTimeScale);
}

void SlowMotionAction::Execute() { StartRoutine(SlowMotion()); }

namespace {
TimeManager& RequireTimeManager() {
  // A missing manager would be a null dereference; say what the scene lacks instead.
  TimeManager* manager = ServiceContainer::Instance().GetFromScene<TimeManager>();
  if (!manager) throw std::runtime_error("SlowMotionAction needs a TimeManager in the scene");
  return *manager;
}
}  // namespace

platform::Routine SlowMotionAction::SlowMotion() {
  co_await platform::WaitForSeconds{delayToStart};
  RequireTimeManager().ActiveSlowMotion();
  // Game time is slowed by now, so one game second at factor 0.5 would last two real ones.
  co_await platform::WaitForSecondsRealtime{slowTime};
  // Looked up afresh, so no manager reference is held across the wait.
  RequireTimeManager().StopSlowMotion();
  co_await platform::NextFrame{};
}

void SetFramerateTarget::Awake() {
  platform::Engine::Current().GetClock().SetTargetFrameRate(frameTarget);
}

void QualityHelper::Awake() {
  if (QualitySetted) return;
  platform::QualitySettings& quality = platform::Engine::Current().Quality();
  // Up to 512 gives level 0, 513 to 1023 gives level 1, and anything larger keeps the level
  // already set.
  if (quality.GraphicsMemorySize() <= 512) {
    quality.SetQualityLevel(0, true);
  } else if (quality.GraphicsMemorySize() <= 1023) {
    quality.SetQualityLevel(1, true);
  }
  QualitySetted = true;
}

}  // namespace Zorvik
