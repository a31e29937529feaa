#include "platform/backends/gles/world_renderer.h"

#include <gtest/gtest.h>

#include "gl_test_target.h"
#include "platform/app/engine.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_test_scene.h"
#include "support/allocation_counter.h"

namespace platform {
namespace {

constexpr int kSize = 64;

struct Pixel {
  int r, g, b;
};

// The world pass drawing into a 64 × 64 offscreen window.
class WorldRendererTest : public ::testing::Test {
 protected:
  void Draw(const Scene& scene) { World().Draw(scene, engine.Engine().Rendering(), kSize, kSize); }
  Pixel At(int x, int y) {
    const testing_support::Rgb c = target_.At(x, y);
    return {c.r, c.g, c.b};
  }
  WorldRenderer& World() { return target_.Renderer().World(); }

  testing_support::RenderTestEngine engine;

 private:
  gl_testing::GlTarget target_{kSize, kSize, engine.Engine().GetResources()};
};

// The camera 4 in front of the origin looking at it, over a dark blue background.
constexpr const char* kCamera = R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -4],
    "components": [{"type": "Camera", "fields": {"backgroundColor": "#102040"}}]})";
constexpr const char* kDim = R"("ambientLight": "#101010")";

TEST_F(WorldRendererTest, ASpotLitRedCubeFillsTheCentreOverTheBackground) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Cube", "rotation": [0, 30, 0], "components": [{"type": "MeshRenderer", "fields": {"material": "materials/red"}}]},
    {"name": "Spot", "position": [0, 0, -3], "components": [{"type": "Light",
      "fields": {"type": "SPOT", "intensity": 1.5, "range": 10, "spotAngle": 40}}]})",
                             kDim);
  Draw(scene);
  const Pixel centre = At(kSize / 2, kSize / 2);
  EXPECT_GT(centre.r, 150);
  EXPECT_LT(centre.g, 30);
  EXPECT_LT(centre.b, 30);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kSize - 1, kSize - 1}}) {
    const Pixel corner = At(x, y);
    EXPECT_EQ(corner.r, 0x10);
    EXPECT_EQ(corner.g, 0x20);
    EXPECT_EQ(corner.b, 0x40);
  }
  // Without its light only the dim ambient is left on the cube.
  scene.Find("Spot")->SetActive(false);
  Draw(scene);
  EXPECT_LT(At(kSize / 2, kSize / 2).r, 40);
}

TEST_F(WorldRendererTest, ASpotlightLeavesABrighterPoolOnTheFloor) {
  Scene& scene = engine.Load(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 8, 0],
      "rotation": [90, 0, 0], "components": [{"type": "Camera"}]},
    {"name": "Floor", "scale": [12, 1, 12], "components": [{"type": "MeshRenderer", "fields": {"mesh": "PLANE", "material": "materials/grey"}}]},
    {"name": "Spot", "position": [0, 4, 0], "rotation": [90, 0, 0], "components": [{"type": "Light",
      "fields": {"type": "SPOT", "intensity": 2, "range": 10, "spotAngle": 30}}]})",
                             kDim);
  Draw(scene);
  const Pixel inside = At(kSize / 2, kSize / 2);
  const Pixel outside = At(kSize / 2 + 20, kSize / 2);
  EXPECT_GT(inside.r, outside.r + 60);
  EXPECT_GT(outside.r, 0) << "ambient light still shows the floor outside the pool";
}

TEST_F(WorldRendererTest, NearerSurfacesPaintOverFartherOnesWhateverTheSceneOrder) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Near", "position": [0, 0, -1], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD", "material": "materials/green"}}]},
    {"name": "Far", "scale": [3, 3, 3], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD", "material": "materials/red"}}]})",
                             R"("ambientLight": "#ffffff")");
  Draw(scene);
  const Pixel centre = At(kSize / 2, kSize / 2);
  EXPECT_GT(centre.g, 200);
  EXPECT_LT(centre.r, 30);
  const Pixel rim = At(kSize / 2, 16);  // outside the small quad, inside the big one
  EXPECT_GT(rim.r, 200);
}

TEST_F(WorldRendererTest, WithoutAMainCameraItClearsToBlack) {
  Scene& scene = engine.Load(R"({"name": "Cube", "components": [{"type": "MeshRenderer"}]})");
  Draw(scene);
  const Pixel centre = At(kSize / 2, kSize / 2);
  EXPECT_EQ(centre.r + centre.g + centre.b, 0);
  EXPECT_THROW(World().Draw(scene, engine.Engine().Rendering(), 0, kSize), std::invalid_argument);
}

// A green ball of radius 1 sunk into a red box whose front face is at z = 0, the ball's centre
// 0.8 behind it: the ball comes out of the face in a circle of radius 0.6 (about 8 pixels here)
// and its silhouette is about 12 pixels across. Inside the circle the ball is nearer; between
// the circle and the silhouette the box's face is, whichever is drawn first.
TEST_F(WorldRendererTest, WhereABallComesOutOfABoxTheNearerSurfaceShowsOnEachSide) {
  const std::string box = R"({"name": "Box", "position": [0, 0, 1], "scale": [3, 3, 2],
      "components": [{"type": "MeshRenderer", "fields": {"material": "materials/red"}}]})";
  const std::string ball = R"({"name": "Ball", "position": [0, 0, 0.8], "scale": [2, 2, 2],
      "components": [{"type": "MeshRenderer", "fields": {"mesh": "SPHERE", "material": "materials/green"}}]})";
  for (const std::string& objects : {box + "," + ball, ball + "," + box}) {
    Scene& scene = engine.Load(std::string(kCamera) + "," + objects, R"("ambientLight": "#ffffff")");
    Draw(scene);
    for (const auto& [dx, dy] : {std::pair{4, 0}, std::pair{0, -4}, std::pair{-3, 3}}) {
      const Pixel out = At(kSize / 2 + dx, kSize / 2 + dy);
      EXPECT_GT(out.g, 200) << "the ball in front of the face at " << dx << "," << dy;
      EXPECT_LT(out.r, 30);
    }
    for (const auto& [dx, dy] : {std::pair{10, 0}, std::pair{0, -10}, std::pair{-7, 7}}) {
      const Pixel in = At(kSize / 2 + dx, kSize / 2 + dy);
      EXPECT_GT(in.r, 200) << "the face in front of the ball at " << dx << "," << dy;
      EXPECT_LT(in.g, 30);
    }
  }
}

TEST_F(WorldRendererTest, TranslucentSurfacesBlendOverWhatIsBehindThemWhateverTheOrder) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Veil", "position": [0, 0, -1], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD"}}]},
    {"name": "Wall", "scale": [3, 3, 3], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD", "material": "materials/red"}}]})",
                             R"("ambientLight": "#ffffff")");
  auto veil = std::make_shared<Material>();
  veil->SetColor("_BaseColor", {0, 0, 1, 0.5f});
  scene.Find("Veil")->GetComponent<MeshRenderer>()->material = veil;
  Draw(scene);
  const Pixel centre = At(kSize / 2, kSize / 2);
  EXPECT_NEAR(centre.r, 128, 20) << "half the red wall shows through";
  EXPECT_NEAR(centre.b, 128, 20) << "half the blue veil";
}

TEST_F(WorldRendererTest, TheMaterialsPatternMovesWithItsTextureOffsetByName) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Board", "scale": [3, 3, 3], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD", "material": "materials/stripes"}}]})",
                             R"("ambientLight": "#ffffff")");
  Draw(scene);
  const Pixel left = At(kSize / 4, kSize / 2), right = At(3 * kSize / 4, kSize / 2);
  EXPECT_NE(left.r > 128, right.r > 128) << "one stripe each side";
  Material& stripes = *scene.Find("Board")->GetComponent<MeshRenderer>()->material;
  stripes.SetTextureOffset("_MainTex", {0.5f, 0});
  Draw(scene);
  EXPECT_NE(At(kSize / 4, kSize / 2).r > 128, left.r > 128) << "half a tile on, the stripes swap";
  stripes.SetColor("_Color", {0, 1, 0, 1});
  Draw(scene);
  const Pixel green = At(kSize / 4, kSize / 2).g > 128 ? At(kSize / 4, kSize / 2) : At(3 * kSize / 4, kSize / 2);
  EXPECT_GT(green.g, 200) << "the colour by name is what the pattern's first colour shows";
}

// Striped and plain surfaces share one program: each draw sets its own pattern, so a plain
// quad drawn after a striped one (in either order, in one frame) stays one colour.
TEST_F(WorldRendererTest, APlainSurfaceBesideAPatternedOneStaysOneColour) {
  const std::string striped = R"({"name": "Striped", "position": [-1, 0, 0], "components": [{"type": "MeshRenderer",
      "fields": {"mesh": "QUAD", "material": "materials/stripes"}}]})";
  const std::string plain = R"({"name": "Plain", "position": [1, 0, 0], "components": [{"type": "MeshRenderer",
      "fields": {"mesh": "QUAD", "material": "materials/red"}}]})";
  for (const std::string& objects : {striped + "," + plain, plain + "," + striped}) {
    Scene& scene = engine.Load(std::string(kCamera) + "," + objects, R"("ambientLight": "#ffffff")");
    Draw(scene);
    // Each quad is about 14 pixels wide, centred 14 pixels either side of the middle; the
    // striped one is half black, half white.
    const Pixel stripeA = At(kSize / 2 - 18, kSize / 2), stripeB = At(kSize / 2 - 10, kSize / 2);
    EXPECT_NE(stripeA.r > 128, stripeB.r > 128) << "the striped quad shows both stripes";
    for (const int x : {kSize / 2 + 10, kSize / 2 + 18}) {
      const Pixel p = At(x, kSize / 2);
      EXPECT_GT(p.r, 200) << "the plain quad at x " << x;
      EXPECT_LT(p.g + p.b, 30) << "the plain quad at x " << x;
    }
  }
}

TEST_F(WorldRendererTest, FogFadesFarSurfacesToItsColourButNotUnlitOnes) {
  const std::string fog = R"("ambientLight": "#ffffff", "fog": true, "fogMode": "LINEAR", "fogColor": "#0000ff",
      "fogStartDistance": 1, "fogEndDistance": 5)";
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Near", "position": [-0.6, 0, -2], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD", "material": "materials/red"}}]},
    {"name": "Far", "position": [1.5, 0, 4], "scale": [2, 2, 2], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD", "material": "materials/red"}}]})",
                             fog);
  Draw(scene);
  const Pixel nearer = At(kSize / 4, kSize / 2), farther = At(kSize / 2 + 10, kSize / 2);
  EXPECT_GT(nearer.r, 150) << "two units away, a quarter fogged";
  EXPECT_LT(farther.r, 20) << "past the fog's end only its colour is left";
  EXPECT_GT(farther.b, 230);
  scene.Find("Far")->GetComponent<MeshRenderer>()->material->unlit = true;
  Draw(scene);
  EXPECT_GT(At(kSize / 2 + 10, kSize / 2).r, 230) << "an unlit surface keeps its colour";
}

struct FogCase {
  const char* name;
  const char* mode;
};

class WorldRendererFog : public WorldRendererTest, public ::testing::WithParamInterface<FogCase> {};

// A red wall 8 in front of the camera in blue fog: what is left of the red is the fog's
// keep at that distance, in every mode.
TEST_P(WorldRendererFog, EachModeKeepsWhatTheSettingsSayAtTheDistance) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Wall", "position": [0, 0, 4], "scale": [2, 2, 2], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD", "material": "materials/red"}}]})",
                             std::string(R"("ambientLight": "#ffffff", "fog": true, "fogColor": "#0000ff", "fogDensity": 0.1,
      "fogStartDistance": 2, "fogEndDistance": 12, "fogMode": ")") + GetParam().mode + "\"");
  Draw(scene);
  const float keep = engine.Engine().Rendering().FogKeep(8);
  ASSERT_GT(keep, 0.2f);
  ASSERT_LT(keep, 0.8f);
  const Pixel centre = At(kSize / 2, kSize / 2);
  EXPECT_NEAR(centre.r, 255 * keep, 8);
  EXPECT_NEAR(centre.b, 255 * (1 - keep), 8);
}

INSTANTIATE_TEST_SUITE_P(Modes, WorldRendererFog,
                         ::testing::Values(FogCase{"Linear", "LINEAR"}, FogCase{"Exponential", "EXPONENTIAL"},
                                           FogCase{"ExponentialSquared", "EXPONENTIAL_SQUARED"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LightCase {
  const char* name;
  const char* light;  // the light object's JSON
  bool lit;           // whether the floor under the camera is lit by it
};

class WorldRendererLights : public WorldRendererTest, public ::testing::WithParamInterface<LightCase> {};

// A grey floor seen from above in a dark scene, with one light.
TEST_P(WorldRendererLights, EachKindLightsWhatItReaches) {
  Scene& scene = engine.Load(std::string(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 8, 0],
      "rotation": [90, 0, 0], "components": [{"type": "Camera"}]},
    {"name": "Floor", "scale": [12, 1, 12], "components": [{"type": "MeshRenderer", "fields": {"mesh": "PLANE", "material": "materials/grey"}}]},)") +
                                 GetParam().light,
                             kDim);
  Draw(scene);
  const int seen = At(kSize / 2, kSize / 2).r;
  if (GetParam().lit) {
    EXPECT_GT(seen, 60);
  } else {
    EXPECT_LT(seen, 12) << "only the dim ambient light";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WorldRendererLights,
    ::testing::Values(
        LightCase{"DirectionalFromAbove", R"({"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "fields": {"type": "DIRECTIONAL"}}]})", true},
        LightCase{"DirectionalFromBelow", R"({"name": "Sun", "rotation": [-90, 0, 0], "components": [{"type": "Light", "fields": {"type": "DIRECTIONAL"}}]})", false},
        LightCase{"PointInRange", R"({"name": "Bulb", "position": [0, 2, 0], "components": [{"type": "Light", "fields": {"type": "POINT", "range": 6}}]})", true},
        LightCase{"PointOutOfRange", R"({"name": "Bulb", "position": [0, 2, 0], "components": [{"type": "Light", "fields": {"type": "POINT", "range": 1.5}}]})", false},
        LightCase{"SpotOver", R"({"name": "Spot", "position": [0, 4, 0], "rotation": [90, 0, 0], "components": [{"type": "Light", "fields": {"type": "SPOT", "range": 10, "spotAngle": 30}}]})", true},
        LightCase{"SpotBeside", R"({"name": "Spot", "position": [4, 4, 0], "rotation": [90, 0, 0], "components": [{"type": "Light", "fields": {"type": "SPOT", "range": 10, "spotAngle": 30}}]})", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldRendererTest, ALineIsARibbonFacingTheCamera) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Line", "components": [{"type": "LineRenderer", "fields": {"positions": [[-2, 0, 0], [2, 0, 0]],
        "width": 0.4, "color": "#ffff00"}}]})");
  Draw(scene);
  const Pixel middle = At(kSize / 2, kSize / 2);
  EXPECT_GT(middle.r, 230);
  EXPECT_GT(middle.g, 230);
  const Pixel above = At(kSize / 2, kSize / 4);
  EXPECT_EQ(above.r, 0x10) << "the background above the ribbon";
}

TEST_F(WorldRendererTest, SteadyFramesAllocateNothing) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Cube", "components": [{"type": "MeshRenderer", "fields": {"material": "materials/red"}}]},
    {"name": "Line", "components": [{"type": "LineRenderer", "fields": {"positions": [[-1, -1, 0], [1, 1, 0]]}}]})");
  Draw(scene);
  testing_support::AllocationCounter counter;
  for (int i = 0; i < 10; ++i) Draw(scene);
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
}  // namespace platform
