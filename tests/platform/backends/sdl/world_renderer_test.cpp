/*
 * Renders small 3D scenes through WorldRenderer into a 64 x 64 surface and checks the colour of
 * chosen pixels. A test loads a scene from JSON into the engine, calls the fixture's Draw, which
 * also presents the frame, and then reads pixels with At. Checks compare against wide bounds where
 * lighting decides the colour, and exactly where only the background shows. The scenes cover
 * spotlights, depth order, a missing camera and steady frames without allocations.
 */
#include "platform/backends/sdl/world_renderer.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/render/render_test_scene.h"
#include "support/allocation_counter.h"
#include "platform/render/render_settings.h"

namespace platform {
namespace {

constexpr int kSize = 64;

struct Pixel {
  int r, g, b;
};

// A software renderer drawing into a 64 × 64 surface, under SDL's offscreen video driver.
class WorldRendererTest : public ::testing::Test {
 protected:
  // A failed ASSERT leaves SetUp at once, but TearDown still runs, which is why it tests the
  // renderer and the surface for null.
  void SetUp() override {
    // Has to be set before SDL_Init, which picks the video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    world_ = std::make_unique<WorldRenderer>(renderer_);
  }
  void TearDown() override {
    // Teardown goes in reverse order of creation: the world renderer uses the SDL renderer, which
    // in turn draws into the surface.
    world_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_Quit();
  }

  void Draw(const Scene& scene) {
    world_->Draw(scene, engine.Engine().Rendering(), kSize, kSize);
    SDL_RenderPresent(renderer_);
  }
  Pixel At(int x, int y) {
    // Starts as zeros, so a failed read is reported and then gives black instead of stray bytes.
    Uint8 rgba[4] = {};
    const SDL_Rect one{x, y, 1, 1};
    // The last 4 is the row pitch in bytes: one pixel of four channels.
    EXPECT_EQ(SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0) << SDL_GetError();
    return {rgba[0], rgba[1], rgba[2]};
  }

  testing_support::RenderTestEngine engine;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;

 protected:
  // Open to the tests because one of them calls Draw directly with a size that the fixture's own
  // Draw never passes.
  std::unique_ptr<WorldRenderer> world_;
};

// The camera 4 in front of the origin looking at it, over a dark blue background.
constexpr const char* kCamera = R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -4],
    "components": [{"type": "Camera", "fields": {"backgroundColor": "#102040"}}]})";
// Grey 16 of 255: enough to tell an unlit surface from black, and far below the lit values that
// the tests expect.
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
  // The cube does not reach the corners, so they hold the camera's background colour #102040
  // unchanged by the lighting.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kSize - 1, kSize - 1}}) {
    const Pixel corner = At(x, y);
    EXPECT_EQ(corner.r, 0x10);
    EXPECT_EQ(corner.g, 0x20);
    EXPECT_EQ(corner.b, 0x40);
  }
  // Without its light only the dim ambient is left on the cube.
  scene.Find("Spot")->SetActive(false);
  // The frame is drawn again because switching the light off only changes the scene. Ambient light
  // of 16 keeps the red below 40, where the spotlight had it above 150.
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
  // Twenty pixels to the side is still on the floor but beyond the spotlight's cone, so only
  // ambient light reaches it.
  const Pixel outside = At(kSize / 2 + 20, kSize / 2);
  EXPECT_GT(inside.r, outside.r + 60);
  EXPECT_GT(outside.r, 0) << "ambient light still shows the floor outside the pool";
}

// The near quad is listed first, 3 units from the camera, and the far one second, 4 units away.
// Painting in scene order would leave the centre red. Full white ambient light takes shading out
// of the question, so the colours tell the two quads apart.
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
  // Channels are never negative, so a sum of zero means that all three are zero.
  EXPECT_EQ(centre.r + centre.g + centre.b, 0);
  // A zero width is refused even though this scene has no camera to draw with.
  EXPECT_THROW(world_->Draw(scene, engine.Engine().Rendering(), 0, kSize), std::invalid_argument);
}

TEST_F(WorldRendererTest, SteadyFramesAllocateNothing) {
  Scene& scene = engine.Load(std::string(kCamera) + R"(,
    {"name": "Cube", "components": [{"type": "MeshRenderer", "fields": {"material": "materials/red"}}]},
    {"name": "Line", "components": [{"type": "LineRenderer", "fields": {"positions": [[-1, -1, 0], [1, 1, 0]]}}]})");
  // The first frame may allocate and is left out of the count. The ten that follow draw both a
  // mesh and a line, so the two kinds of renderer are held to the same rule.
  Draw(scene);
  testing_support::AllocationCounter counter;
  for (int i = 0; i < 10; ++i) Draw(scene);
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
}  // namespace platform
