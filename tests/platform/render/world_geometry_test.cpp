#include "platform/render/world_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_test_scene.h"
#include "support/allocation_counter.h"
#include "platform/data/asset_database.h"
#include "platform/render/render_settings.h"

namespace platform {
namespace {

constexpr const char* kCamera =
    R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"farClipPlane": 60}}]})";

class WorldGeometryTest : public ::testing::Test {
 protected:
  testing_support::RenderTestEngine engine;
  WorldGeometry geometry;

  void Build(const Scene& scene) {
    const Camera* camera = Camera::MainOf(scene);
    ASSERT_NE(camera, nullptr);
    geometry.Build(scene, engine.Engine().Rendering(), camera->ParamsFor(100, 100));
  }
  // The mean colour of every vertex drawn.
  Color MeanColor() const {
    Color sum{0, 0, 0, 0};
    for (const ScreenVertex& v : geometry.Vertices()) {
      sum = {sum.r + v.r / 255.0f, sum.g + v.g / 255.0f, sum.b + v.b / 255.0f, sum.a + v.a / 255.0f};
    }
    const float n = static_cast<float>(geometry.Vertices().size());
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
  }
};

TEST_F(WorldGeometryTest, OnlyFacesTurnedTowardsTheCameraAreDrawn) {
  // A quad faces −z, so the camera at the origin looking +z sees its front, and a turned one
  // shows its back.
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Front", "position": [0, 0, 5], "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD"}}]})");
  Build(scene);
  EXPECT_GT(geometry.TriangleCount(), 0u);
  scene.Find("Front")->GetTransform().SetLocalEulerAngles({0, 180, 0});
  Build(scene);
  EXPECT_EQ(geometry.TriangleCount(), 0u);
  // Mirrored through its own plane, the turned quad faces the camera again.
  scene.Find("Front")->GetTransform().SetLocalScale({1, 1, -1});
  Build(scene);
  EXPECT_GT(geometry.TriangleCount(), 0u);
}

TEST_F(WorldGeometryTest, ATextureOffsetScrollsThePattern) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Sign", "position": [0, 0, 3],
     "components": [{"type": "MeshRenderer", "fields": {"mesh": "QUAD", "material": "materials/stripes"}}]})",
                             R"("ambientLight": "#ffffff")");
  Build(scene);
  std::vector<ScreenVertex> before(geometry.Vertices().begin(), geometry.Vertices().end());
  auto& material = *scene.Find("Sign")->GetComponent<MeshRenderer>()->material;
  material.SetTextureOffset("_MainTex", {0.5f, 0});  // half a stripe pair: black and white swap
  Build(scene);
  ASSERT_EQ(geometry.Vertices().size(), before.size());
  int swapped = 0, same = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Vertices on a stripe border may fall either way; count the clear ones.
    (before[i].r != geometry.Vertices()[i].r ? swapped : same) += 1;
  }
  EXPECT_GT(swapped, same * 3) << "most of the surface must change colour";
}

TEST_F(WorldGeometryTest, FogFadesFarSurfacesToItsColourButNotUnlitOnes) {
  const std::string fog = R"("ambientLight": "#ffffff", "fog": true, "fogMode": "LINEAR", "fogStartDistance": 0,
                              "fogEndDistance": 20, "fogColor": "#0000ff")";
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Box", "position": [0, 0, 19],
     "components": [{"type": "MeshRenderer", "fields": {"material": "materials/red"}}]})",
                             fog);
  Build(scene);
  const Color far = MeanColor();
  EXPECT_GT(far.b, 0.8f);
  EXPECT_LT(far.r, 0.2f);
  scene.Find("Box")->GetTransform().SetPosition({0, 0, 2});
  Build(scene);
  EXPECT_GT(MeanColor().r, 0.8f);

  // Unlit: its own colour, with no light in the scene and deep in the fog.
  scene.Find("Box")->GetTransform().SetPosition({0, 0, 19});
  engine.Engine().Rendering().ambientLight = {0, 0, 0, 1};
  scene.Find("Box")->GetComponent<MeshRenderer>()->material = std::dynamic_pointer_cast<Material>(engine.Engine().Assets().Load("materials/glow"));
  Build(scene);
  const Color glow = MeanColor();
  EXPECT_GT(glow.r, 0.95f);
  EXPECT_GT(glow.g, 0.95f);
  EXPECT_LT(glow.b, 0.05f);
}

TEST_F(WorldGeometryTest, AFloorReachingBehindTheCameraIsCutAtTheNearPlane) {
  // Standing on a big floor: half of it lies behind the camera.
  Scene& scene = engine.Load(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, 0],
      "rotation": [20, 0, 0], "components": [{"type": "Camera"}]},
    {"name": "Floor", "scale": [40, 1, 40], "components": [{"type": "MeshRenderer", "fields": {"mesh": "PLANE"}}]})");
  Build(scene);
  ASSERT_GT(geometry.TriangleCount(), 0u);
  float lowest = 0;
  for (const ScreenVertex& v : geometry.Vertices()) {
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    lowest = std::max(lowest, v.y);
  }
  // The floor reaches the bottom edge of the view, clipped just in front of the camera.
  EXPECT_GE(lowest, 100);
  EXPECT_LT(lowest, 100 * 50) << "a corner just past the plane projects far off screen, but not to infinity";
}

TEST_F(WorldGeometryTest, RebuildingTheSameSceneAllocatesNothing) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Light", "position": [0, 3, 0], "rotation": [90, 0, 0],
     "components": [{"type": "Light", "fields": {"type": "SPOT"}}]},
    {"name": "Box", "position": [0, 0, 5], "components": [{"type": "MeshRenderer"}]},
    {"name": "Ball", "position": [1, 0, 6], "components": [{"type": "MeshRenderer", "fields": {"mesh": "SPHERE"}}]},
    {"name": "Line", "components": [{"type": "LineRenderer", "fields": {"positions": [[0, 0, 3], [1, 1, 4], [2, 0, 5]]}}]})");
  Build(scene);
  testing_support::AllocationCounter counter;
  for (int i = 0; i < 5; ++i) Build(scene);
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
}  // namespace platform
