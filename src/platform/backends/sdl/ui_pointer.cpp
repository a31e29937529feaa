/*
 * Scales pointer positions to output pixels and flips y.
 */
#include "platform/backends/sdl/ui_pointer.h"

namespace platform {

Vec2 MouseToScreenPoint(int x, int y, int pointWidth, int pointHeight, int pixelWidth, int pixelHeight) {
  // A window without size gets a scale of 1 instead of a division by zero.
  const float sx = pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1.0f;
  const float sy = pointHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(pointHeight) : 1.0f;
  // With 400 points on 800 pixels, y = 100 gives 800 - 200 = 600.
  return {static_cast<float>(x) * sx, static_cast<float>(pixelHeight) - static_cast<float>(y) * sy};
}

Vec2 FingerToScreenPoint(float x, float y, int pixelWidth, int pixelHeight) {
  return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
}

}  // namespace platform
