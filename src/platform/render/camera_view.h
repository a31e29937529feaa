#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/render/camera_projection.h"

namespace platform {

// A camera's view volume and its mapping to pixels, set up once per frame. Camera space has
// x right, y up and z forward (the depth WorldToViewportPoint reports). Throws as the projection functions do for a bad
// field of view or pixel size.
class CameraView {
 public:
  explicit CameraView(const CameraParams& camera);

  Vec3 ToCameraSpace(Vec3 world) const { return inverseRotation_ * (world - position_); }
  Vec3 ToCameraDirection(Vec3 world) const { return inverseRotation_ * world; }
  // The rotation that turns world directions into camera space.
  Quat ToCameraRotation() const { return inverseRotation_; }
  // World space to clip space, column by column (as GL takes a matrix): x and y over w are
  // -1..1 across the view, as the viewport's 0..1; z over w runs from -1 at the near plane to
  // 1 at the far one; w is the depth in front of the camera.
  std::array<float, 16> ViewProjection() const;
  // Whether any of the sphere lies inside the view volume (between the clip planes and the
  // four sides); a sphere touching the volume counts as inside.
  bool SphereInView(Vec3 worldCentre, float radius) const;

  Vec3 Position() const { return position_; }

 private:
  CameraParams camera_;
  Vec3 position_;
  Quat inverseRotation_;
  Vec2 halfExtent_;       // half the view's width and height at unit depth
  Vec2 sideNormalScale_;  // 1 / |(1, -halfExtent)|: turns side-plane values into distances
};

}  // namespace platform
