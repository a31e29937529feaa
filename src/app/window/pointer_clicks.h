#pragma once

#include "platform/core/life.h"
#include "platform/core/math.h"

namespace platform {
class Button;
class Scene;
}  // namespace platform

namespace quillop::app {

// Turns pointer presses and releases into button clicks as a player expects: a button is
// clicked when the pointer goes down and comes up on it; sliding off before letting go
// cancels.
class PointerClicks {
 public:
  void Press(const platform::Scene& scene, platform::Vec2 screen);
  // True when the release clicked an interactable button.
  bool Release(const platform::Scene& scene, platform::Vec2 screen);

 private:
  platform::Ref<platform::Button> pressed_;
};

}  // namespace quillop::app
