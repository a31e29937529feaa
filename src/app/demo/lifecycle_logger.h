#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace quillop::demo {

// Writes each lifecycle call it receives to the play log, so a person can read the order in
// which the engine calls a scene's components. Start also runs a short timed routine.
class LifecycleLogger : public platform::Component {
 public:
  // Seconds of game time, then of real time, that the routine waits.
  float gameWait = 1.0f;
  float realWait = 0.5f;
  bool runRoutine = false;
  // Invoked when the routine ends.
  platform::ListenerList<> onRoutineDone;

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override;
  void Update() override;
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* call);
  platform::Routine Waits();
  bool updated_ = false;
};

// Turns its object about the y axis, every frame.
class Spinner : public platform::Component {
 public:
  float degreesPerSecond = 90.0f;

 protected:
  void Update() override;
};

}  // namespace quillop::demo
