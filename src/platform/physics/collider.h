#pragma once

#include "platform/scene/component.h"

namespace platform {

// Base of the components that give an object a body in the physics world. Contacts with
// another collider reach the components of both objects (OnTriggerEnter, OnCollisionEnter).
class Collider : public Component {
 public:
  bool isTrigger = false;
};

}  // namespace platform
