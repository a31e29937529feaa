/*
 * Checks how a theme manager draws a colour scheme and spreads it over the camera background, the
 * fog and the shared materials. The fixture writes three materials, and Play loads a scene around
 * the manager and runs the one frame in which the theme is applied. A subclass that claims to run
 * inside an authoring tool opens the path where a test scheme replaces the random draw. Further
 * tests cover the fog settings with and without schemes, and a forced index beyond the list.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "framework/levels/color_theme_manager.h"
#include "levels_test_support.h"
#include "platform/app/engine.h"
#include "platform/data/registration.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/data/asset_database.h"
#include "platform/data/type_registry.h"
#include "platform/random/random.h"
#include "platform/render/render_settings.h"

namespace Zorvik {
namespace {

using platform::Color;

// The same manager as an authoring tool would host it.
class ToolHostedTheme : public ColorThemeManager {
 protected:
  // The forced scheme depends on this answer alone, so overriding it lets a test reach that branch
  // without a real authoring tool.
  bool InsideAuthoringTool() const override { return true; }
};

constexpr Color kRed{1, 0, 0, 1}, kPink{1, 0.5f, 0.5f, 1}, kGreen{0, 1, 0, 1}, kLime{0.5f, 1, 0.5f, 1}, kBlue{0, 0, 1, 1},
    kSky{0.5f, 0.5f, 1, 1};

class ColorThemeTest : public levels_testing::LevelsTest {
 public:
  ColorThemeTest() {
    // Scenes set the base class's fields on this type, and Theme() finds it through the base, so
    // the registration has to name that base.
    platform::RegisterComponent<ToolHostedTheme>(engine.Engine().Registry(), "Test.ToolHostedTheme")
        .Inherits<ColorThemeManager>(engine.Engine().Registry());
    // The materials carry no fields and so start out white, which the fog cases without schemes
    // rely on.
    for (const char* name : {"ground", "wall", "obstacle"}) {
      engine.Assets().Write(std::string("materials/") + name + ".json", R"({"type": "Material", "fields": {}})");
    }
  }
  // A runner scene whose theme paints ground and wall with the first colour and obstacles with the second.
  platform::Scene& Play(const std::string& type, const std::string& fields,
                        const std::string& schemes = R"([{"primary": [1, 0, 0], "secundary": [1, 0.5, 0.5]},
        {"primary": [0, 1, 0], "secundary": [0.5, 1, 0.5]}, {"primary": [0, 0, 1], "secundary": [0.5, 0.5, 1]}])") {
    // The loader keeps each scene file it parsed: every variant gets a name of its own.
    platform::Scene& scene = engine.LoadScene("theme-" + std::to_string(++loads), R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera"}]},
        {"name": "Theme", "components": [{"type": ")" + type + R"(", "fields": {"camera": "Camera",
          "primaries": ["materials/ground", "materials/wall"], "secundaries": ["materials/obstacle"],
          "schemes": )" + schemes + ", " + fields + "}}]}]}");
    // The theme is applied in the first frame and not during the load, so the checks would come
    // too early without this.
    engine.Frames(1);
    return scene;
  }
  Color MaterialColor(const char* name) {
    // Loading by path sees the painted colour because the theme changes the shared asset and not a
    // copy of it.
    return std::dynamic_pointer_cast<platform::Material>(engine.Engine().Assets().Load(std::string("materials/") + name))
        ->GetColor("_BaseColor");
  }
  static const ColorThemeManager& Theme(platform::Scene& scene) {
    return *scene.Find("Theme")->GetComponent<ColorThemeManager>();
  }
  platform::RenderSettings& Rendering() { return engine.Engine().Rendering(); }
  int loads = 0;
};

TEST_F(ColorThemeTest, TheDrawnSchemePaintsTheCameraTheFogAndEverySharedMaterial) {
  platform::Scene& scene = Play("Zorvik.ColorThemeManager", R"("enableFog": true, "fogDensity": 0.05)");
  const ColorScheme& drawn = Theme(scene).CurrentColorScheme();
  // The schemes give three numbers per colour and these constants add alpha 1, so the comparison
  // also expects a missing alpha to read as 1.
  const std::pair<Color, Color> schemes[] = {{kRed, kPink}, {kGreen, kLime}, {kBlue, kSky}};
  // Both colours must come from one scheme: red with lime would match no pair. Which scheme was
  // drawn is left open.
  EXPECT_TRUE(std::any_of(std::begin(schemes), std::end(schemes),
                          [&](const auto& s) { return s.first == drawn.primary && s.second == drawn.secundary; }));
  EXPECT_EQ(scene.Find("Camera")->GetComponent<platform::Camera>()->backgroundColor, drawn.primary);
  EXPECT_EQ(Rendering().fogColor, drawn.primary);
  EXPECT_EQ(MaterialColor("ground"), drawn.primary);
  EXPECT_EQ(MaterialColor("wall"), drawn.primary);
  EXPECT_EQ(MaterialColor("obstacle"), drawn.secundary);
}

struct FogCase {
  const char* name;
  bool enableFog;
  bool withSchemes;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const FogCase& c, std::ostream* os) { *os << c.name; }

class FogTest : public ColorThemeTest, public ::testing::WithParamInterface<FogCase> {};

TEST_P(FogTest, TheFogFollowsTheSettingsWhetherOrNotASchemeWasPainted) {
  const FogCase& c = GetParam();
  // Fog and its mode start out opposite to what is expected, so a manager that left them alone
  // would fail both checks.
  Rendering().fog = !c.enableFog;
  Rendering().fogMode = platform::FogMode::LINEAR;
  const Color before = Rendering().fogColor;
  platform::Scene& scene = c.withSchemes
                               ? Play("Zorvik.ColorThemeManager", std::string(R"("fogDensity": 0.2, "enableFog": )") +
                                                                      (c.enableFog ? "true" : "false"))
                               : Play("Zorvik.ColorThemeManager",
                                      std::string(R"("fogDensity": 0.2, "enableFog": )") + (c.enableFog ? "true" : "false"), "[]");
  EXPECT_EQ(Rendering().fog, c.enableFog);
  EXPECT_EQ(Rendering().fogMode, platform::FogMode::EXPONENTIAL_SQUARED);
  EXPECT_FLOAT_EQ(Rendering().fogDensity, 0.2f);
  // An empty scheme list leaves every colour as it was, while the fog switch, mode and density
  // above still apply.
  if (!c.withSchemes) {
    EXPECT_EQ(Rendering().fogColor, before);
    EXPECT_EQ(MaterialColor("ground"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(scene.Find("Camera")->GetComponent<platform::Camera>()->backgroundColor, platform::Camera{}.backgroundColor);
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, FogTest,
                         ::testing::Values(FogCase{"fog on", true, true}, FogCase{"fog off", false, true},
                                           FogCase{"no schemes, fog on", true, false},
                                           FogCase{"no schemes, fog off", false, false}));

TEST_F(ColorThemeTest, AForcedSchemeHoldsOnlyInsideAnAuthoringTool) {
  std::set<int> releaseDraws;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // Both managers start from the same random state for each seed, so only the tool check can
    // make their results differ.
    engine.Engine().GetRandom().Seed(seed);
    // testScheme counts from zero, so 2 means the third scheme, blue.
    EXPECT_EQ(Theme(Play("Test.ToolHostedTheme", R"("testScheme": 2)")).CurrentColorScheme().primary, kBlue) << seed;
    engine.Engine().GetRandom().Seed(seed);
    const Color drawn = Theme(Play("Zorvik.ColorThemeManager", R"("testScheme": 2)")).CurrentColorScheme().primary;
    // Turns the drawn colour into its scheme index, so the set shows which schemes came up over
    // the 12 seeds.
    releaseDraws.insert(drawn == kRed ? 0 : drawn == kGreen ? 1 : 2);
  }
  // Had the field held outside the tool, the set would contain only 2.
  EXPECT_EQ(releaseDraws, (std::set<int>{0, 1, 2}));
}

TEST_F(ColorThemeTest, AForcedSchemePastTheListIsAnError) {
  engine.LoadScene("theme", R"({"objects": [{"name": "Theme", "components": [{"type": "Test.ToolHostedTheme",
      "fields": {"testScheme": 3, "schemes": [{"primary": [1, 0, 0]}]}}]}]})");
  // One scheme leaves 0 as the only valid index. The load itself succeeds, and the error comes
  // with the first frame.
  EXPECT_THAT([&] { engine.Frames(1); }, ::testing::ThrowsMessage<std::out_of_range>(::testing::HasSubstr("testScheme 3")));
}

}  // namespace
}  // namespace Zorvik
