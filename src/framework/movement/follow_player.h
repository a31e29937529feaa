#pragma once

#include "platform/core/life.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Zorvik {

// Keeps its object trailing `target` by `offset` each physics step, on the chosen axes; an
// axis not followed goes to the offset value itself. The move is a spherical interpolation
// of the positions seen from the world origin, by smoothSpeed × the step length (0 to 1).
class FollowPlayer : public platform::Component {
 public:
  platform::Transform* target = nullptr;
  platform::Vec3 offset;
  float smoothSpeed = 0;
  bool folowX = false;
  bool folowZ = false;
  bool folowY = false;

  platform::Transform* Target() const { return target; }
  void SetTarget(platform::Transform* value);
  platform::Vec3 Offset() const { return offset; }
  void SetOffset(platform::Vec3 value) { offset = value; }

 protected:
  void FixedUpdate() override;

 private:
  void Track();

  // The target's object as last seen, so a destroyed target reads as unset.
  platform::Transform* tracked_ = nullptr;
  platform::Ref<platform::GameObject> trackedObject_;
};

}  // namespace Zorvik
