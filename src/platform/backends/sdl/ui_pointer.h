#pragma once

#include "platform/core/math.h"

namespace platform {

// SDL reports the pointer y-down: the mouse in window points from the top-left, a finger as
// a share of the window from the top-left. The UI and the engine's pointer take screen
// pixels y-up from the bottom-left of the renderer's output, whose pixels may be smaller
// than the window's points.
Vec2 MouseToScreenPoint(int x, int y, int pointWidth, int pointHeight, int pixelWidth, int pixelHeight);
Vec2 FingerToScreenPoint(float x, float y, int pixelWidth, int pixelHeight);

}  // namespace platform
