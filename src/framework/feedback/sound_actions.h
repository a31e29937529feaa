#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Zorvik {

// Listener-list entries into the scene's SoundMananger, looked up on every call; a scene
// without one is an exception.
class PlaySoundAction : public platform::Component {
 public:
  std::string soundName;
  void Execute();
};

class StopSoundAction : public platform::Component {
 public:
  std::string soundName;
  void Execute();
};

// Execute(true) mutes the sound and Execute(false) turns it back on.
class SetSoundActiveAction : public platform::Component {
 public:
  void Execute(bool active);
};

}  // namespace Zorvik
