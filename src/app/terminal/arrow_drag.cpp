/*
 * Turns arrow keys into one pointer press, moves and a release, which Tick has to be called
 * regularly to send.
 */
#include "app/terminal/arrow_drag.h"

#include <algorithm>

#include "platform/input/pointer_input.h"
#include "platform/render/screen.h"

namespace quillop::app {

void ArrowDrag::Arrow(platform::PointerInput& pointer, const platform::Screen& screen, int direction, double now) {
  const float width = static_cast<float>(screen.width);
  if (!held_) {
    held_ = true;
    at_ = {width / 2, static_cast<float>(screen.height) / 2};
    pointer.Press(at_);
  }
  // The first arrow moves too: on a screen 400 wide, Right goes from 200 to 220.
  at_.x = std::clamp(at_.x + static_cast<float>(std::clamp(direction, -1, 1)) * kStepShare * width, 0.0f, width);
  pointer.Move(at_);
  lastArrow_ = now;
}

void ArrowDrag::Tick(platform::PointerInput& pointer, double now) {
  if (!held_ || now - lastArrow_ < kIdleSeconds) return;
  held_ = false;
  pointer.Release(at_);
}

}  // namespace quillop::app
