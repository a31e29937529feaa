#pragma once

#include "platform/core/math.h"

namespace platform {

// The primary pointer (the left mouse button, or the first finger) as the frontend reports it,
// in screen pixels with x to the right and y up from the bottom, as the UI's points are.
// The frontend reports before a frame; the engine clears the frame's edges after it, so a
// press and a release within one frame still show as a press in that frame.
class PointerInput {
 public:
  // Frontend side.
  void Press(Vec2 screen);
  void Move(Vec2 screen);
  void Release(Vec2 screen);
  // Called by the engine at the end of every frame.
  void EndFrame();

  // Gameplay side.
  bool Held() const { return held_; }
  bool WentDown() const { return wentDown_; }
  bool WentUp() const { return wentUp_; }
  Vec2 Position() const { return position_; }

 private:
  Vec2 position_{};
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
};

}  // namespace platform
