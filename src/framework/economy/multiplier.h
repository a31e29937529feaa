#pragma once

#include <memory>

#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace platform {
class Text;
}

namespace Zorvik {
class ChangeMultiplierCommand;
}

namespace Zorvik::Brimtok {

// A multiplier zone of a runner level: when the player's body enters it, it stores its
// multiplier through the shared command and, when so marked, wins the level.
class Multiplier : public platform::Component {
 public:
  // The command taken the first time a Multiplier is made and shared by every later one;
  // held with shared ownership, so it stays alive after the section that made it is gone.
  static inline std::shared_ptr<ChangeMultiplierCommand> command;

  int multipler = 1;
  platform::Text* multiplierText = nullptr;
  bool winOnTouch = false;

  Multiplier();
  int Value() const { return multipler; }
  void SetValue(int value) { multipler = value; }
  bool WinOnTouch() const { return winOnTouch; }
  void SetWinOnTouch(bool win) { winOnTouch = win; }

 protected:
  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace Zorvik::Brimtok
