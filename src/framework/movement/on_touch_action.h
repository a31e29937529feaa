#pragma once

#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace Zorvik {

// Fires `action` when a press lands on this very object (not a child, not something in
// front of it on the same layer), as seen through the main camera.
class OnTouchAction : public platform::Component {
 public:
  platform::ListenerList<> action;
  platform::Camera* mainCamera = nullptr;
  platform::Transform* _tranform = nullptr;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Zorvik
