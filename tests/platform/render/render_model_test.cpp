/*
 * Checks three small models on their own, without a scene: the share of colour that fog leaves at
 * a distance, material properties looked up by name, and the index limits of a line's points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/errors.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"

namespace platform {
namespace {

TEST(RenderSettingsTest, FogKeepsLessColourFartherAwayInEachMode) {
  struct Case {
    FogMode mode;
    float distance;
    float keep;
  };
  RenderSettings settings;
  settings.fog = true;
  settings.fogDensity = 0.1f;
  settings.fogStartDistance = 10;
  settings.fogEndDistance = 30;
  // Linear fog at 20 keeps (30 - 20) / (30 - 10) = 0.5, and is held to 1 before the start and 0
  // past the end. At distance 10 the density gives 0.1 × 10 = 1, whose square is also 1, so both
  // exponential modes keep e^-1.
  for (const Case& c : {Case{FogMode::LINEAR, 5, 1}, Case{FogMode::LINEAR, 20, 0.5f}, Case{FogMode::LINEAR, 40, 0},
                        Case{FogMode::EXPONENTIAL, 10, std::exp(-1.0f)},
                        Case{FogMode::EXPONENTIAL_SQUARED, 10, std::exp(-1.0f)},
                        Case{FogMode::EXPONENTIAL_SQUARED, 0, 1}}) {
    settings.fogMode = c.mode;
    EXPECT_NEAR(settings.FogKeep(c.distance), c.keep, 1e-5) << static_cast<int>(c.mode) << " at " << c.distance;
  }
  settings.fog = false;
  EXPECT_EQ(settings.FogKeep(1000), 1);
}

TEST(MaterialTest, PropertiesByNameAndUnknownNamesRefused) {
  Material material;
  material.SetColor("_BaseColor", {1, 0, 0, 1});
  // Both names reach the same colour.
  EXPECT_EQ(material.GetColor("_Color").r, 1);
  material.SetTextureOffset("_MainTex", {0.5f, 0});
  EXPECT_EQ(material.GetTextureOffset("_MainTex").x, 0.5f);
  EXPECT_THROW(material.SetColor("_Tint", {}), DataError);
  EXPECT_THROW(material.SetTextureOffset("_Bump", {}), DataError);
}

TEST(LineRendererTest, PointsOutsideTheLineAreRefused) {
  LineRenderer line;
  line.SetPositionCount(2);
  line.SetPosition(1, {1, 2, 3});
  EXPECT_EQ(line.GetPosition(1).y, 2);
  // With two points the valid indices are 0 and 1, so 2 is the first one refused.
  EXPECT_THROW(line.SetPosition(2, {}), std::out_of_range);
  EXPECT_THROW(line.GetPosition(-1), std::out_of_range);
  EXPECT_THROW(line.SetPositionCount(-1), std::out_of_range);
}

}  // namespace
}  // namespace platform
