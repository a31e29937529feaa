/*
 * Checks the light reaching a surface point from spot, point and directional lights. Each test
 * builds its lights, asks IncidentLight for a point and a normal, and compares the colour with the
 * expected falloff or angle. Ambient is black except where it is itself under test, so any
 * brightness comes from the lights.
 */
#include "platform/render/lighting.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Color kDark{0, 0, 0, 1};
constexpr Vec3 kUp{0, 1, 0};

// A spot 4 above the origin shining straight down with a 40° cone.
LightSource SpotDown() {
  LightSource spot;
  spot.type = LightType::SPOT;
  spot.position = {0, 4, 0};
  spot.direction = {0, -1, 0};
  spot.range = 10;
  // The cone's 40 degrees are its full width, so the outer limit is 20 degrees off the axis. A
  // narrower angle has the larger cosine, so cosInner exceeds cosOuter.
  spot.cosOuter = std::cos(20 * kDegToRad);
  spot.cosInner = std::cos(16 * kDegToRad);
  return spot;
}

TEST(Lighting, ASpotLightsInsideItsConeAndNothingOutside) {
  struct Case {
    float offAxisDegrees;
    bool lit;
  };
  const std::vector<LightSource> lights{SpotDown()};
  for (const Case& c : {Case{0, true}, Case{10, true}, Case{19, true}, Case{21, false}, Case{45, false}}) {
    // From a height of 4, an angle of 19 degrees reaches the floor 4 * tan 19° = 1.38 from the
    // centre.
    const Vec3 floorPoint{4 * std::tan(c.offAxisDegrees * kDegToRad), 0, 0};
    const Color light = IncidentLight(floorPoint, kUp, lights, kDark);
    EXPECT_EQ(light.r > 0, c.lit) << c.offAxisDegrees << "° off the axis";
  }
  // Full strength in the cone's core, fading at its edge.
  const Color core = IncidentLight({0.3f, 0, 0}, kUp, lights, kDark);
  // The core point is about 4 degrees off the axis, inside the inner cone; 19 degrees falls in the
  // fading band between 16 and 20.
  const Color edge = IncidentLight({4 * std::tan(19 * kDegToRad), 0, 0}, kUp, lights, kDark);
  EXPECT_GT(core.r, 2 * edge.r);
}

TEST(Lighting, PointAndSpotLightsFadeToNothingAtTheirRange) {
  LightSource point;
  point.type = LightType::POINT;
  point.range = 5;
  const std::vector<LightSource> lights{point};
  float previous = 1e9f;
  for (float distance : {0.5f, 1.0f, 2.5f, 4.0f, 4.9f}) {
    const float light = IncidentLight({0, -distance, 0}, kUp, lights, kDark).r;
    EXPECT_GT(light, 0) << distance;
    EXPECT_LT(light, previous) << "farther must be darker, at " << distance;
    previous = light;
  }
  // The light is exactly zero at the range itself, not merely small.
  EXPECT_EQ(IncidentLight({0, -5, 0}, kUp, lights, kDark).r, 0);
  EXPECT_EQ(IncidentLight({0, -50, 0}, kUp, lights, kDark).r, 0);

  LightSource spot = SpotDown();
  spot.range = 3;  // shorter than the way down to the floor
  EXPECT_EQ(IncidentLight({}, kUp, std::vector{spot}, kDark).r, 0);
}

TEST(Lighting, LambertOnTheLitSideOnlyWithColourAndIntensityAndAmbient) {
  LightSource sun;
  sun.type = LightType::DIRECTIONAL;
  // The direction is the way the light travels, so the upward floor receives the cosine of 45
  // degrees, 0.707. Red is then 0.1 + 2 * 0.707 = 1.514, and blue stays at the ambient 0.3.
  sun.direction = Normalized(Vec3{0, -1, -1});  // 45° onto the floor
  sun.color = {2, 1, 0, 1};                      // orange at intensity 2
  const std::vector<LightSource> lights{sun};
  const Color ambient{0.1f, 0.2f, 0.3f, 1};

  const Color floor = IncidentLight({}, kUp, lights, ambient);
  EXPECT_NEAR(floor.r, 0.1f + 2 * std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(floor.g, 0.2f + std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(floor.b, 0.3f, 1e-5);

  // A surface facing away gets ambient only; a negative cosine must not darken it below that.
  const Color underside = IncidentLight({}, {0, -1, 0}, lights, ambient);
  EXPECT_NEAR(underside.r, ambient.r, 1e-6);
  EXPECT_NEAR(underside.g, ambient.g, 1e-6);
}

}  // namespace
}  // namespace platform
