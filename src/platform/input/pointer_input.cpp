#include "platform/input/pointer_input.h"

namespace platform {

void PointerInput::Press(Vec2 screen) {
  position_ = screen;
  held_ = true;
  wentDown_ = true;
}

void PointerInput::Move(Vec2 screen) { position_ = screen; }

void PointerInput::Release(Vec2 screen) {
  position_ = screen;
  // A release in the frame of its press is not seen: the frame shows the press.
  if (!wentDown_) wentUp_ = true;
  held_ = false;
}

void PointerInput::EndFrame() {
  wentDown_ = false;
  wentUp_ = false;
}

}  // namespace platform
