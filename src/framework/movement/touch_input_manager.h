#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Follows the primary pointer from frame to frame and offers its movement as fractions of
// the screen. A press (or the first frame after enabling) starts afresh, so the delta of
// that frame is zero; a release zeroes the current and last positions.
class TouchInputManager : public platform::Component {
 public:
  platform::Vec2 startMousePosition;
  platform::Vec2 currentMousePosition;
  platform::Vec2 lastMousePosition;
  bool started = false;

  // The last frame's movement over the screen size (the screen is read at each call; an
  // empty screen axis reads 0).
  platform::Vec2 Delta() const;
  float Horizontal() const { return Delta().x; }
  float Vertical() const { return Delta().y; }
  // Delta at length 1, or zero when its length is 0.00001 or less.
  platform::Vec2 Direction() const;
  platform::Vec3 DeltaSinceStartTouch() const;

 protected:
  void OnEnable() override { started = true; }
  void Update() override;
};

}  // namespace Zorvik
