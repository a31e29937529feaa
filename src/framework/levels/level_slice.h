#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Sits on the root of every slice template; its edge marks where the next slice starts.
class LevelSlice : public platform::Component {
 public:
  platform::Transform* edge = nullptr;

  // The edge's world position; an error when the slice has no edge.
  platform::Vec3 Edge() const;
  // The world z of the edge.
  float Witdh() const { return Edge().z; }
};

}  // namespace Zorvik
