#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {
class Material;
}

namespace Zorvik {

// Scrolls a material's texture sideways at a steady speed (texture units per second).
class TextureOffsetMoving : public platform::Component {
 public:
  std::shared_ptr<platform::Material> material;
  float velocity = 0;
  platform::Vec2 offset{0, 0};

 protected:
  void Update() override;
};

}  // namespace Zorvik
