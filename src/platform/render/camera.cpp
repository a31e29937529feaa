#include "platform/render/camera.h"

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"

namespace platform {

Camera* Camera::Main() {
  Scene* scene = Engine::Current().Scenes().ActiveScene();
  if (!scene) return nullptr;
  for (Camera* camera : scene->FindObjectsOfType<Camera>()) {
    if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

CameraParams Camera::Params() const {
  const Screen& screen = Engine::Current().GetScreen();
  const Transform& t = GetTransform();
  return CameraParams{t.Position(),   t.Rotation(),
                      fieldOfView,    nearClipPlane,
                      farClipPlane,   static_cast<float>(screen.width),
                      static_cast<float>(screen.height)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return platform::WorldToViewportPoint(Params(), world);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return platform::WorldToScreenPoint(Params(), world);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return platform::ScreenPointToRay(Params(), screen); }

}  // namespace platform
