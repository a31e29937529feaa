#pragma once

#include "platform/scene/component.h"

namespace Zorvik {

// Moves its object under `parent` (none: to the scene's top level) when created in the
// scene, keeping its world placement.
class ParentOnRuntime : public platform::Component {
 public:
  platform::Transform* parent = nullptr;

 protected:
  void Awake() override;
};

}  // namespace Zorvik
