#include "platform/render/camera.h"

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"

namespace platform {

Camera* Camera::Main() {
  Scene* scene = Engine::Current().Scenes().ActiveScene();
  return scene ? MainOf(*scene) : nullptr;
}

namespace {

// Depth first in scene order; the tag is looked at before any component, which keeps a
// per-frame search cheap in a big scene.
Camera* FindMainCamera(const GameObject& object) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return nullptr;
  if (object.CompareTag("MainCamera")) {
    for (const auto& component : object.Components()) {
      auto* camera = dynamic_cast<Camera*>(component.get());
      if (camera && camera->IsActiveAndEnabled()) return camera;
    }
  }
  for (const auto& child : object.Children()) {
    if (Camera* camera = FindMainCamera(*child)) return camera;
  }
  return nullptr;
}

}  // namespace

Camera* Camera::MainOf(const Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (Camera* camera = FindMainCamera(*root)) return camera;
  }
  return nullptr;
}

CameraParams Camera::Params() const {
  const Screen& screen = Engine::Current().GetScreen();
  return ParamsFor(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

CameraParams Camera::ParamsFor(float pixelWidth, float pixelHeight) const {
  const Transform& t = GetTransform();
  return CameraParams{t.Position(), t.Rotation(), fieldOfView, nearClipPlane, farClipPlane, pixelWidth, pixelHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return platform::WorldToViewportPoint(Params(), world);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return platform::WorldToScreenPoint(Params(), world);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return platform::ScreenPointToRay(Params(), screen); }

}  // namespace platform
