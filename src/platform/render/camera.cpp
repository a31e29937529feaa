/*
 * Picks the main camera of a scene and turns a camera's fields and transform into a CameraParams,
 * which the free projection functions then work on. The parameters are built anew on each call, so
 * a moved object or changed field shows at once. The point and ray conversions take their pixel
 * size from the engine's screen.
 */
#include "platform/render/camera.h"

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_queries.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"

namespace platform {

Camera* Camera::Main() {
  Scene* scene = Engine::Current().Scenes().ActiveScene();
  return scene ? MainOf(*scene) : nullptr;
}

Camera* Camera::MainOf(const Scene& scene) {
  // The tag is looked at before any component, which keeps a per-frame search cheap in a big scene.
  Camera* camera = nullptr;
  FindActiveObject(scene, [&camera](const GameObject& object) {
    // The assignment keeps the component for the return below; a tagged object without an active
    // camera leaves null and does not match.
    return object.CompareTag("MainCamera") && (camera = ActiveComponentOn<Camera>(object)) != nullptr;
  });
  return camera;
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
  // The qualifier is needed: the bare name would find this one-argument member and not compile.
  return platform::WorldToViewportPoint(Params(), world);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return platform::WorldToScreenPoint(Params(), world);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return platform::ScreenPointToRay(Params(), screen); }

}  // namespace platform
