/*
 * Clips single triangles against the plane z = kNear, first counting the corners left for each way
 * a triangle can lie across it, then measuring the colour, place and turning direction of the
 * corners that the cut creates.
 */
#include "platform/render/near_clip.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr float kNear = 0.5f;

ClipVertex At(float x, float y, float z, float red) { return {{x, y, z}, {red, 0, 0, 1}}; }

float Winding(const ClippedPolygon& p) {
  const Vec3 a = p.corners[0].position, b = p.corners[1].position, c = p.corners[2].position;
  // Only the sign is used: it flips when the corners run the other way round. Corners 0 to 2 are
  // read, so the polygon needs at least three.
  return Cross(b - a, c - a).z;
}

TEST(NearClip, KeepsWhatLiesInFrontAndCutsTheRestOnThePlane) {
  struct Case {
    const char* name;
    std::array<ClipVertex, 3> triangle;
    // Cutting off one corner leaves a quad, cutting off two leaves a smaller triangle.
    int corners;
  };
  const Case cases[] = {
      {"all in front", {At(0, 0, 2, 0), At(1, 0, 2, 0), At(0, 1, 3, 0)}, 3},
      {"all behind", {At(0, 0, -2, 0), At(1, 0, 0.1f, 0), At(0, 1, 0.4f, 0)}, 0},
      {"one behind", {At(0, 0, -1, 0), At(1, 0, 2, 0), At(0, 1, 2, 0)}, 4},
      {"two behind", {At(0, 0, -1, 0), At(1, 0, -1, 0), At(0, 1, 2, 0)}, 3},
      {"a corner on the plane", {At(0, 0, kNear, 0), At(1, 0, 2, 0), At(0, 1, 2, 0)}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ClippedPolygon polygon = ClipToNearPlane(c.triangle, kNear);
    ASSERT_EQ(polygon.count, c.corners);
    for (int k = 0; k < polygon.count; ++k) EXPECT_GE(polygon.corners[static_cast<std::size_t>(k)].position.z, kNear);
  }
}

TEST(NearClip, NewCornersTakeThePlaceAndColourAlongTheirEdgeAndKeepTheWinding) {
  // Red runs from 0 behind the camera to 1 far in front; the cut at z = 0.5 is a quarter along.
  const std::array<ClipVertex, 3> triangle{At(0, 0, -0.5f, 0), At(4, 0, 3.5f, 1), At(0, 4, 3.5f, 1)};
  const ClippedPolygon polygon = ClipToNearPlane(triangle, kNear);
  ASSERT_EQ(polygon.count, 4);
  int cuts = 0;
  for (int k = 0; k < polygon.count; ++k) {
    const ClipVertex& v = polygon.corners[static_cast<std::size_t>(k)];
    // Exact comparison: a cut corner must carry the plane's z itself, not a rounded neighbour, or
    // the count below falls short of 2.
    if (v.position.z != kNear) continue;
    ++cuts;
    EXPECT_NEAR(v.color.r, 0.25f, 1e-5);
    // A quarter along the edge to (4, 0, 3.5) is x = 1, y = 0; along the other it is x = 0, y = 1.
    EXPECT_NEAR(v.position.x + v.position.y, 1, 1e-5);
  }
  EXPECT_EQ(cuts, 2);
  const ClippedPolygon whole{{triangle[0], triangle[1], triangle[2]}, 3};
  EXPECT_GT(Winding(polygon) * Winding(whole), 0) << "a clipped front face would turn into a back face";
}

}  // namespace
}  // namespace platform
