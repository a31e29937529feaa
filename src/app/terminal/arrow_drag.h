#pragma once

#include "platform/core/math.h"

namespace platform {
class PointerInput;
struct Screen;
}  // namespace platform

namespace quillop::app {

// The Left and Right keys as a pointer drag, for scenes steered by dragging: the first arrow
// presses at the screen's centre, each arrow moves the pointer a step sideways (kept on the
// screen), and the pointer is let go once no arrow came for kIdleSeconds.
class ArrowDrag {
 public:
  static constexpr double kIdleSeconds = 0.3;
  // A step is this share of the screen's width.
  static constexpr float kStepShare = 0.05f;

  // `direction` is -1 for Left, +1 for Right; `now` in real seconds.
  void Arrow(platform::PointerInput& pointer, const platform::Screen& screen, int direction, double now);
  // Lets go when the arrows have been idle long enough.
  void Tick(platform::PointerInput& pointer, double now);
  bool Dragging() const { return held_; }

 private:
  bool held_ = false;
  platform::Vec2 at_{};
  double lastArrow_ = 0;
};

}  // namespace quillop::app
