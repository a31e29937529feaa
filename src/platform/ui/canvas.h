#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

// The root of screen-space UI: a rectangle of `size` canvas units fitted to the screen. On a
// screen of its shape or wider it fills the height and stays centred across the width; on a
// narrower (taller) screen, as most phones are, it fills the width and grows in height, so
// nothing is cut off at the sides and what is anchored to the top or bottom edge stays there.
// Later canvases in the scene draw over earlier ones.
class Canvas final : public Component {
 public:
  Vec2 size{540, 960};

  // Pixels per canvas unit on the current screen.
  float ScaleFactor() const;
  // The canvas units the UI is laid out in on the current screen: `size`, or on a narrower
  // screen `size.x` by as many units as the screen's height holds.
  Vec2 Extent() const;
  // Screen pixel of a point in canvas units.
  Vec2 CanvasToScreen(Vec2 point) const;
  Vec2 ScreenToCanvas(Vec2 pixel) const;
  // Canvas point of a camera's viewport point (0..1 across the whole screen each way).
  Vec2 ViewportToCanvas(Vec2 viewport) const;
};

}  // namespace platform
