#pragma once

#include "platform/core/math.h"

namespace platform {

class Button;
class Scene;

// Screen-space hit testing: which button is under a screen point, and delivering a click to
// it. The window's pointer and the headless bot both click through here, so they go the
// same way.
class UiInput {
 public:
  // The topmost active button whose rectangle holds the point (pixels, y up from the
  // bottom), interactable or not; none when the point hits no button.
  static Button* HitTest(const Scene& scene, Vec2 screenPoint);
  // Clicks whatever the point hits; true when an interactable button took the click.
  static bool Click(const Scene& scene, Vec2 screenPoint);
  // The centre of a button on screen, where a bot presses it.
  static Vec2 ScreenCenter(const Button& button);
};

}  // namespace platform
