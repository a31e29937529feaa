#include "platform/ui/canvas.h"

#include "platform/app/engine.h"
#include "platform/render/screen.h"

namespace platform {

float Canvas::ScaleFactor() const {
  const Screen& screen = Engine::Current().GetScreen();
  return size.y > 0 ? static_cast<float>(screen.height) / size.y : 1.0f;
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
  const float scale = ScaleFactor();
  const float left = (static_cast<float>(Engine::Current().GetScreen().width) - size.x * scale) * 0.5f;
  return {left + point.x * scale, point.y * scale};
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixel) const {
  const float scale = ScaleFactor();
  const float left = (static_cast<float>(Engine::Current().GetScreen().width) - size.x * scale) * 0.5f;
  return {(pixel.x - left) / scale, pixel.y / scale};
}

}  // namespace platform
