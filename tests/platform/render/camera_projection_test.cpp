/*
 * Checks the conversions between world, viewport and screen points and the rays cast through
 * pixels. Three cameras with different poses, fields of view and aspects are run first against
 * points worked out from the frustum, then through round trips that must return to their start. In
 * viewport and screen points, z is the depth along the camera's forward axis, not the distance to
 * the point. Further tests cover zero depth and cameras that have no usable view.
 */
#include "platform/render/camera_projection.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

CameraParams Camera(Vec3 position, Quat rotation, float fieldOfView, float width, float height) {
  CameraParams camera;
  camera.position = position;
  camera.rotation = rotation;
  camera.fieldOfView = fieldOfView;
  camera.pixelWidth = width;
  camera.pixelHeight = height;
  return camera;
}

// Built once and shared. The camera-plane test picks the second entry by index, so reordering the
// list changes what that test covers.
const std::vector<CameraParams>& Cameras() {
  static const std::vector<CameraParams> cameras = {
      Camera({}, Quat::Identity(), 60, 800, 600),
      Camera({3, -2, 7}, Quat::Euler({20, 135, 10}), 75, 1920, 1080),
      Camera({-5, 1, 0}, Quat::AngleAxis(-90, Vec3::Up()), 30, 300, 900),
  };
  return cameras;
}

TEST(CameraProjection, KnownPointsLandWhereTheFrustumSays) {
  for (const CameraParams& camera : Cameras()) {
    SCOPED_TRACE(testing::Message() << "fov " << camera.fieldOfView);
    const Vec3 forward = camera.rotation * Vec3::Forward();
    const Vec3 up = camera.rotation * Vec3::Up();
    const Vec3 right = camera.rotation * Vec3::Right();
    // Half the view's height at depth 1; the field of view is vertical, and the width follows from
    // the aspect. For 60 degrees at 800 x 600 this is 0.577 by 0.770, so at depth 12 a point 6.93
    // above the centre lands on the top edge, y = 1.
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    const float halfWidth = halfHeight * camera.pixelWidth / camera.pixelHeight;
    const float depth = 12;
    const Vec3 centre = camera.position + forward * depth;

    ExpectNear(WorldToViewportPoint(camera, centre), {0.5f, 0.5f, depth}, 1e-4f);
    ExpectNear(WorldToViewportPoint(camera, centre + up * (halfHeight * depth)), {0.5f, 1, depth}, 1e-4f);
    ExpectNear(WorldToViewportPoint(camera, centre + right * (halfWidth * depth)), {1, 0.5f, depth}, 1e-4f);
    // The bottom-left corner is pixel (0, 0); the top-right is (width, height).
    ExpectNear(WorldToScreenPoint(camera, centre - (up * halfHeight + right * halfWidth) * depth),
               {0, 0, depth}, 1e-2f);
    ExpectNear(WorldToScreenPoint(camera, centre + (up * halfHeight + right * halfWidth) * depth),
               {camera.pixelWidth, camera.pixelHeight, depth}, 1e-2f);
    // A point behind the camera keeps a negative depth, which is how callers can tell it from one
    // in front.
    EXPECT_NEAR(WorldToViewportPoint(camera, camera.position - forward * 4).z, -4, 1e-4f);

    // The ray starts at the camera's position itself, not on the near plane.
    const Ray middle = ScreenPointToRay(camera, {camera.pixelWidth / 2, camera.pixelHeight / 2, 0});
    ExpectNear(middle.origin, camera.position, 1e-5f);
    ExpectNear(middle.direction, forward, 1e-5f);
  }
}

TEST(CameraProjection, ConversionsRoundTrip) {
  // The last point lies outside the view on both axes: conversions must extrapolate past the
  // edges, not clamp to them.
  const Vec3 viewportPoints[] = {{0.5f, 0.5f, 1}, {0, 0, 0.3f}, {1, 1, 500}, {0.2f, 0.9f, 7}, {1.5f, -0.5f, 3}};
  for (const CameraParams& camera : Cameras()) {
    for (const Vec3 viewport : viewportPoints) {
      SCOPED_TRACE(testing::Message() << "fov " << camera.fieldOfView << ", viewport " << viewport.x
                                      << " " << viewport.y << " " << viewport.z);
      const Vec3 world = ViewportToWorldPoint(camera, viewport);
      // The allowed error grows with depth, since a small error in angle moves a far point
      // further: at depth 500 it is 0.05.
      ExpectNear(WorldToViewportPoint(camera, world), viewport, 1e-4f * std::max(1.0f, viewport.z));

      const Vec3 screen{viewport.x * camera.pixelWidth, viewport.y * camera.pixelHeight, viewport.z};
      ExpectNear(ScreenToWorldPoint(camera, screen), world, 1e-4f * std::max(1.0f, viewport.z));
      // Pixel coordinates run into the thousands, so their tolerance is a hundred times that of
      // viewport points.
      ExpectNear(WorldToScreenPoint(camera, world), screen, 1e-2f * std::max(1.0f, viewport.z));

      // The pixel's ray passes through every world point behind that pixel.
      const Ray ray = ScreenPointToRay(camera, screen);
      EXPECT_NEAR(Length(ray.direction), 1, 1e-5f);
      const Vec3 toWorld = world - ray.origin;
      // Drops the world point onto the ray. If the ray missed the point, the sideways gap would
      // remain in the comparison below; a positive value means the point lies ahead of the camera.
      const float along = Dot(toWorld, ray.direction);
      EXPECT_GT(along, 0);
      ExpectNear(ray.origin + ray.direction * along, world, 1e-4f * std::max(1.0f, viewport.z));
      const Ray viewportRay = ViewportPointToRay(camera, viewport);
      ExpectNear(viewportRay.direction, ray.direction, 1e-6f);
    }
  }
}

// At zero depth the perspective division has no finite result, yet callers must still get usable
// numbers: a point to the right stays beyond the right edge, and the camera's own position maps to
// the centre with depth 0.
TEST(CameraProjection, PointsOnTheCameraPlaneStayFinite) {
  const CameraParams camera = Cameras()[1];
  const Vec3 beside = camera.position + camera.rotation * Vec3{1, 0, 0};
  const Vec3 viewport = WorldToViewportPoint(camera, beside);
  EXPECT_TRUE(std::isfinite(viewport.x) && std::isfinite(viewport.y));
  EXPECT_GT(viewport.x, 1);
  const Vec3 at = WorldToViewportPoint(camera, camera.position);
  ExpectNear(at, {0.5f, 0.5f, 0}, 1e-6f);
}

// The field of view must lie strictly between 0 and 180 degrees and both pixel sizes must be
// positive. NaN is refused too, and the check holds for conversions in both directions.
TEST(CameraProjection, RejectsCamerasWithoutAView) {
  const CameraParams bad[] = {
      Camera({}, Quat::Identity(), 0, 800, 600),   Camera({}, Quat::Identity(), 180, 800, 600),
      Camera({}, Quat::Identity(), -10, 800, 600), Camera({}, Quat::Identity(), 60, 0, 600),
      Camera({}, Quat::Identity(), 60, 800, -1),   Camera({}, Quat::Identity(), NAN, 800, 600),
  };
  for (const CameraParams& camera : bad) {
    EXPECT_THROW(WorldToViewportPoint(camera, {0, 0, 1}), std::invalid_argument);
    EXPECT_THROW(ScreenPointToRay(camera, {1, 1, 0}), std::invalid_argument);
    EXPECT_THROW(ScreenToWorldPoint(camera, {1, 1, 1}), std::invalid_argument);
  }
}

}  // namespace
}  // namespace platform
