#pragma once

#include "platform/core/math.h"
#include "platform/physics/ray.h"
#include "platform/render/camera_projection.h"
#include "platform/scene/component.h"

namespace platform {

// A perspective camera at its object's placement, looking along the object's forward axis,
// drawing into the whole screen.
class Camera final : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  // The first active camera of the active scene whose object is tagged "MainCamera"; none
  // when there is no such camera.
  static Camera* Main();
  // The same choice within one scene; it allocates nothing, so frames may call it.
  static Camera* MainOf(const Scene& scene);

  // The camera's placement and settings, drawing into the engine's screen.
  CameraParams Params() const;
  // The same, drawing into a target of the given size in pixels.
  CameraParams ParamsFor(float pixelWidth, float pixelHeight) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The ray from the camera through a screen point in pixels (x right, y up from the bottom).
  Ray ScreenPointToRay(Vec3 screen) const;
};

}  // namespace platform
