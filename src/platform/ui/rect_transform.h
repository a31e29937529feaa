#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class Canvas;

// A rectangle in screen-space UI. Relative to its parent rectangle (the nearest RectTransform
// or Canvas above it): the anchors pick a point or an area of the parent (0..1 each way,
// from the lower-left); the pivot is the point of this rectangle that anchoredPosition moves
// relative to the anchors; sizeDelta is the size beyond the anchored area (the size itself
// when both anchors are one point). Units are canvas units, y up. The object's transform
// moves the rectangle too: its local x and y are added to the pivot's place, so tweens of
// the transform's position move UI as they move anything else.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  struct Rect {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  };

  // This rectangle in canvas units, from the canvas's lower-left corner.
  Rect CanvasRect() const;
  // This rectangle in screen pixels, from the screen's lower-left corner.
  Rect ScreenRect() const;
  // Where the pivot is, in canvas units.
  Vec2 CanvasPivot() const;
  // The size of this rectangle, in canvas units.
  Vec2 Size() const { return CanvasRect().Size(); }

  // The canvas this rectangle belongs to; an exception when it is on none.
  const Canvas& GetCanvas() const;
};

}  // namespace platform
