#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

// The root of screen-space UI: a rectangle of `size` canvas units that is scaled to fill the
// screen's height (the UI keeps its layout on any screen of the same shape, and stays
// centred across the width on others). Later canvases in the scene draw over earlier ones.
class Canvas final : public Component {
 public:
  Vec2 size{540, 960};

  // Pixels per canvas unit on the current screen.
  float ScaleFactor() const;
  // Screen pixel of a point in canvas units.
  Vec2 CanvasToScreen(Vec2 point) const;
  Vec2 ScreenToCanvas(Vec2 pixel) const;
};

}  // namespace platform
