/*
 * Converts points between world, viewport and screen space and builds rays through the view. The
 * screen functions only scale by the pixel size around the viewport ones, and both directions use
 * the same half extent at depth 1, so they undo each other for points off the camera plane. The
 * helpers check the parameters before a result depends on them.
 */
#include "platform/render/camera_projection.h"

#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

// Closest a point may come to the camera plane before its projection is clamped.
constexpr float kMinDepth = 1e-6f;

void Validate(const CameraParams& camera) {
  // Written as a negated range so that NaN, which fails every comparison, is rejected too.
  if (!(camera.fieldOfView > 0 && camera.fieldOfView < 180)) {
    throw std::invalid_argument("camera: field of view must lie between 0 and 180 degrees");
  }
  if (!(camera.pixelWidth > 0 && camera.pixelHeight > 0)) {
    throw std::invalid_argument("camera: pixel width and height must be positive");
  }
}

// Half the view's extent at unit distance: x across, y up.
Vec2 HalfExtentAtUnitDepth(const CameraParams& camera) {
  Validate(camera);
  const float halfHeight = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
  // A 90 degree view of 1920 x 1080 pixels gives a half height of 1 and a half width of about
  // 1.78.
  return {halfHeight * camera.pixelWidth / camera.pixelHeight, halfHeight};
}

// The camera-space point at depth 1 that a viewport point looks through.
Vec3 ViewportToUnitDepth(const CameraParams& camera, Vec3 viewport) {
  const Vec2 half = HalfExtentAtUnitDepth(camera);
  return {(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, 1};
}

Vec3 ScreenToViewport(const CameraParams& camera, Vec3 screen) {
  Validate(camera);
  return {screen.x / camera.pixelWidth, screen.y / camera.pixelHeight, screen.z};
}

}  // namespace

Vec3 WorldToViewportPoint(const CameraParams& camera, Vec3 world) {
  const Vec2 half = HalfExtentAtUnitDepth(camera);
  const Vec3 local = Inverse(Normalized(camera.rotation)) * (world - camera.position);
  // Keeps the divisor away from zero without changing its sign. The returned z is still the
  // unclamped depth, and behind the camera the negative divisor mirrors x and y, so z must be
  // checked before x and y are used.
  const float depth = std::fabs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
  return {(local.x / (depth * half.x) + 1) * 0.5f, (local.y / (depth * half.y) + 1) * 0.5f, local.z};
}

Vec3 WorldToScreenPoint(const CameraParams& camera, Vec3 world) {
  const Vec3 viewport = WorldToViewportPoint(camera, world);
  return {viewport.x * camera.pixelWidth, viewport.y * camera.pixelHeight, viewport.z};
}

Vec3 ViewportToWorldPoint(const CameraParams& camera, Vec3 viewport) {
  // Scaling a point at depth 1 makes viewport.z the distance along the forward axis, not along the
  // slanted ray.
  const Vec3 local = ViewportToUnitDepth(camera, viewport) * viewport.z;
  return camera.position + Normalized(camera.rotation) * local;
}

Vec3 ScreenToWorldPoint(const CameraParams& camera, Vec3 screen) {
  return ViewportToWorldPoint(camera, ScreenToViewport(camera, screen));
}

Ray ViewportPointToRay(const CameraParams& camera, Vec3 viewport) {
  const Vec3 local = ViewportToUnitDepth(camera, viewport);
  return {camera.position, Normalized(Normalized(camera.rotation) * local)};
}

Ray ScreenPointToRay(const CameraParams& camera, Vec3 screen) {
  return ViewportPointToRay(camera, ScreenToViewport(camera, screen));
}

}  // namespace platform
