#include "platform/render/camera_view.h"

#include <cmath>

#include "platform/render/mat3.h"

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

std::array<float, 16> CameraView::ViewProjection() const {
  const Mat3 turn = Mat3::RotationScale(inverseRotation_, {1, 1, 1});
  const Vec3 origin = ToCameraSpace({0, 0, 0});
  const float n = camera_.nearClip, f = camera_.farClip;
  const float depthScale = (f + n) / (f - n), depthOffset = -2 * f * n / (f - n);
  // Rows of the matrix: camera space scaled to clip space, then w = depth.
  const std::array<Vec3, 4> axes{turn.x / halfExtent_.x, turn.y / halfExtent_.y, turn.z * depthScale, turn.z};
  const std::array<float, 4> offsets{origin.x / halfExtent_.x, origin.y / halfExtent_.y,
                                     origin.z * depthScale + depthOffset, origin.z};
  std::array<float, 16> m{};
  for (std::size_t row = 0; row < 4; ++row) {
    m[row] = axes[row].x;
    m[4 + row] = axes[row].y;
    m[8 + row] = axes[row].z;
    m[12 + row] = offsets[row];
  }
  return m;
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
