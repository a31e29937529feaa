#include "platform/render/camera_view.h"

#include <cmath>

namespace platform {

CameraView::CameraView(const CameraParams& camera)
    : camera_(camera), position_(camera.position), inverseRotation_(Inverse(Normalized(camera.rotation))) {
  // The corner of the viewport at unit depth, through the same mapping the UI uses.
  const Vec3 corner = ViewportToWorldPoint(camera, {1, 1, 1});
  const Vec3 local = inverseRotation_ * (corner - position_);
  halfExtent_ = {local.x, local.y};
  sideNormalScale_ = {1 / std::sqrt(1 + halfExtent_.x * halfExtent_.x),
                      1 / std::sqrt(1 + halfExtent_.y * halfExtent_.y)};
}

Vec2 CameraView::ToPixel(Vec3 p) const {
  const float x = (p.x / (p.z * halfExtent_.x) + 1) * 0.5f;
  const float y = (p.y / (p.z * halfExtent_.y) + 1) * 0.5f;
  return {x * camera_.pixelWidth, (1 - y) * camera_.pixelHeight};
}

bool CameraView::SphereInView(Vec3 worldCentre, float radius) const {
  const Vec3 p = ToCameraSpace(worldCentre);
  if (p.z + radius < camera_.nearClip || p.z - radius > camera_.farClip) return false;
  // Signed distances outside each side plane: |x| - z * halfWidth over the plane normal's length.
  if ((std::fabs(p.x) - p.z * halfExtent_.x) * sideNormalScale_.x > radius) return false;
  if ((std::fabs(p.y) - p.z * halfExtent_.y) * sideNormalScale_.y > radius) return false;
  return true;
}

}  // namespace platform
