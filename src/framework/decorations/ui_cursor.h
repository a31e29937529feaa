#pragma once

#include "platform/scene/component.h"

namespace Zorvik {

// Shows a touch-point indicator under the primary pointer while it is held, and hides it,
// a little larger, where it was released.
class UICursor : public platform::Component {
 public:
  platform::Transform* cursor = nullptr;

 protected:
  void Update() override;
};

}  // namespace Zorvik
