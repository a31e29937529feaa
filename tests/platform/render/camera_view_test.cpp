/*
 * Checks the camera's view-projection matrix and its sphere visibility test, both for one portrait
 * camera. The matrix is multiplied out by hand and must agree with WorldToViewportPoint, so that
 * what is drawn and what the interface computes fall on the same spot. Spheres are then placed
 * just inside and just outside the view's planes.
 */
#include "platform/render/camera_view.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A portrait camera at (1, 2, -3) turned to look along +x.
CameraParams Portrait() {
  // With this turn, depth is world x - 1, up is still +y, and the camera's right is world -z. The
  // positions in the tests rely on these axes.
  CameraParams camera;
  camera.position = {1, 2, -3};
  camera.rotation = Quat::Euler({0, 90, 0});
  camera.fieldOfView = 60;
  camera.nearClip = 0.5f;
  camera.farClip = 50;
  camera.pixelWidth = 540;
  camera.pixelHeight = 960;
  return camera;
}

TEST(CameraView, TheViewProjectionMatchesTheViewportPointsTheInterfaceUses) {
  const CameraParams camera = Portrait();
  const std::array<float, 16> m = CameraView(camera).ViewProjection();
  for (const Vec3 world : {Vec3{6, 2, -3}, Vec3{9, 4, -1}, Vec3{4, 1.5f, -3.5f}, Vec3{30, -5, 4}, Vec3{1.5f, 2, -3}}) {
    // The matrix is stored column by column, with the translation in elements 12 to 14. Dividing
    // by w gives -1 to 1 across the view, which the checks below map to the viewport's 0 to 1.
    const float clip[4] = {
        m[0] * world.x + m[4] * world.y + m[8] * world.z + m[12], m[1] * world.x + m[5] * world.y + m[9] * world.z + m[13],
        m[2] * world.x + m[6] * world.y + m[10] * world.z + m[14], m[3] * world.x + m[7] * world.y + m[11] * world.z + m[15]};
    const Vec3 viewport = WorldToViewportPoint(camera, world);
    EXPECT_NEAR(clip[3], viewport.z, 1e-4) << "w is the depth";
    EXPECT_NEAR((clip[0] / clip[3] + 1) * 0.5f, viewport.x, 1e-4);
    EXPECT_NEAR((clip[1] / clip[3] + 1) * 0.5f, viewport.y, 1e-4);
  }
  // The clip planes land on the ends of the depth range.
  for (const auto& [depth, ndc] : {std::pair{camera.nearClip, -1.0f}, std::pair{camera.farClip, 1.0f}}) {
    const Vec3 world{1 + depth, 2, -3};  // straight ahead along +x
    const float z = m[2] * world.x + m[6] * world.y + m[10] * world.z + m[14];
    const float w = m[3] * world.x + m[7] * world.y + m[11] * world.z + m[15];
    EXPECT_NEAR(z / w, ndc, 1e-4);
  }
}

TEST(CameraView, SpheresCountAsInViewWhenAnyPartIsInside) {
  struct Case {
    const char* name;
    Vec3 centre;
    float radius;
    bool inView;
  };
  const CameraParams camera = Portrait();
  // The view's half-width at depth 10, with this aspect: 10 · tan 30° · 540/960.
  const float halfWidth = 10 * std::tan(30 * kDegToRad) * 540 / 960;
  // The side planes slant, so a sphere's gap to them is less than its sideways offset: 1.2 past
  // the right edge is about 1.14 from the plane, still more than the radius of 1. The sphere at x
  // = 52 has depth 51 and only touches the far plane at 50, which counts as out.
  const Case cases[] = {
      {"straight ahead", {11, 2, -3}, 0.1f, true},
      {"behind", {-9, 2, -3}, 1, false},
      {"astride the camera", {1.2f, 2, -3}, 1, true},
      {"beyond the far plane", {52, 2, -3}, 1, false},
      {"astride the far plane", {51.5f, 2, -3}, 2, true},
      {"just right of the view", {11, 2, -3 - halfWidth - 1.2f}, 1, false},
      {"overlapping the right edge", {11, 2, -3 - halfWidth - 0.8f}, 1, true},
      {"just left of the view", {11, 2, -3 + halfWidth + 1.2f}, 1, false},
      {"above the view", {11, 2 + 10 * std::tan(30 * kDegToRad) + 1.5f, -3}, 1, false},
      {"below the top edge", {11, 2 + 10 * std::tan(30 * kDegToRad) + 0.5f, -3}, 1, true},
  };
  const CameraView view(camera);
  for (const Case& c : cases) EXPECT_EQ(view.SphereInView(c.centre, c.radius), c.inView) << c.name;
}

TEST(CameraView, RefusesABadCamera) {
  CameraParams camera = Portrait();
  camera.pixelHeight = 0;
  EXPECT_THROW(CameraView{camera}, std::invalid_argument);
}

}  // namespace
}  // namespace platform
