#include "platform/ui/canvas.h"

#include "platform/app/engine.h"
#include "platform/render/screen.h"

namespace platform {

namespace {

struct Fit {
  float scale = 1;
  float left = 0;  // screen pixels left of the canvas on a wider screen
  Vec2 extent;
};

Fit FitTo(Vec2 size, const Screen& screen) {
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  if (size.x <= 0 || size.y <= 0 || w <= 0 || h <= 0) return {1, 0, size};
  if (w * size.y < size.x * h) {
    const float scale = w / size.x;
    return {scale, 0, {size.x, h / scale}};
  }
  const float scale = h / size.y;
  return {scale, (w - size.x * scale) * 0.5f, size};
}

}  // namespace

float Canvas::ScaleFactor() const { return FitTo(size, Engine::Current().GetScreen()).scale; }

Vec2 Canvas::Extent() const { return FitTo(size, Engine::Current().GetScreen()).extent; }

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
  const Fit fit = FitTo(size, Engine::Current().GetScreen());
  return {fit.left + point.x * fit.scale, point.y * fit.scale};
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixel) const {
  const Fit fit = FitTo(size, Engine::Current().GetScreen());
  return {(pixel.x - fit.left) / fit.scale, pixel.y / fit.scale};
}

Vec2 Canvas::ViewportToCanvas(Vec2 viewport) const {
  const Screen& screen = Engine::Current().GetScreen();
  return ScreenToCanvas({viewport.x * static_cast<float>(screen.width), viewport.y * static_cast<float>(screen.height)});
}

}  // namespace platform
