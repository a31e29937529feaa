#include "app/demo/lifecycle_logger.h"

#include <nlohmann/json.hpp>

#include "platform/app/engine.h"
#include "platform/app/play_log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/clock.h"

namespace quillop::demo {

void LifecycleLogger::Log(const char* call) {
  platform::PlayLog& log = platform::Engine::Current().Log();
  if (log.Enabled()) log.Write("lifecycle", {{"object", GetGameObject().Name()}, {"call", call}});
}

void LifecycleLogger::Start() {
  Log("Start");
  if (runRoutine) StartRoutine(Waits());
}

void LifecycleLogger::Update() {
  // Once: a log line every frame would say nothing new.
  if (updated_) return;
  updated_ = true;
  Log("Update");
}

platform::Routine LifecycleLogger::Waits() {
  platform::Engine& engine = platform::Engine::Current();
  platform::PlayLog& log = engine.Log();
  if (log.Enabled()) log.Write("routine", {{"object", GetGameObject().Name()}, {"step", "wait game seconds"}, {"seconds", gameWait}});
  co_await platform::WaitForSeconds{gameWait};
  if (log.Enabled()) log.Write("routine", {{"object", GetGameObject().Name()}, {"step", "wait real seconds"}, {"seconds", realWait}});
  co_await platform::WaitForSecondsRealtime{realWait};
  if (log.Enabled()) log.Write("routine", {{"object", GetGameObject().Name()}, {"step", "done"}});
  onRoutineDone.Invoke();
}

void Spinner::Update() {
  platform::Transform& t = GetTransform();
  const float step = degreesPerSecond * platform::Engine::Current().GetClock().DeltaTime();
  t.SetLocalRotation(t.LocalRotation() * platform::Quat::AngleAxis(step, platform::Vec3::Up()));
}

}  // namespace quillop::demo
