#include "platform/data/register_platform.h"

#include "platform/data/registration.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace platform {

void RegisterPlatformTypes(TypeRegistry& registry) {
  RegisterComponent<Camera>(registry, "Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor);
  RegisterComponent<Collider>(registry, "Collider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center);
  RegisterComponent<BoxCollider>(registry, "BoxCollider").Inherits<Collider>(registry).Field("size", &BoxCollider::size);
  RegisterComponent<SphereCollider>(registry, "SphereCollider")
      .Inherits<Collider>(registry)
      .Field("radius", &SphereCollider::radius);
  RegisterComponent<CapsuleCollider>(registry, "CapsuleCollider")
      .Inherits<Collider>(registry)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height);
}

}  // namespace platform
