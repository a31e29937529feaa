#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {
class LineRenderer;
}

namespace Zorvik {

// A line and its outline, built point by point, always with the same points.
class OutlinedLine : public platform::Component {
 public:
  platform::LineRenderer* line = nullptr;
  platform::LineRenderer* outline = nullptr;

  void Reset();
  // Moves point `index`, or appends it when `index` is the point count; an index beyond
  // that, or below 0, is an error.
  void SetPosition(int index, platform::Vec3 position);
};

}  // namespace Zorvik
