#include <gtest/gtest.h>

#include "gl_test_target.h"
#include "platform/backends/sdl/png_writer.h"
#include "platform/core/errors.h"
#include "platform/data/register_platform.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"
#include "platform/data/asset_database.h"
#include "platform/scene/scene_manager.h"

namespace {

using testing_support::Hex;
using testing_support::Rgb;

const Rgb kBackground{10, 10, 10};

// On a 540x960 canvas (one pixel a unit): a red panel at the bottom-left, a blue one over
// its right half, an inactive green one over everything, a button that is not
// interactable, and a left-aligned black label on a white strip near the top. Outside any
// canvas, an Image that must not be drawn.
constexpr const char* kUiScene = R"({"name": "ui", "objects": [
  {"name": "Stray", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"color": "#00ff00"}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Red", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "sizeDelta": [200, 100]}}, {"type": "Image", "fields": {"color": "#ff0000"}}]},
    {"name": "Blue", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "sizeDelta": [100, 100], "anchoredPosition": [100, 0]}}, {"type": "Image", "fields": {"color": "#0000ff"}}]},
    {"name": "Green", "active": false, "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "Image", "fields": {"color": "#00ff00"}}]},
    {"name": "Off", "components": [{"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0],
        "pivot": [1, 0], "sizeDelta": [100, 100]}}, {"type": "Image", "fields": {"color": "#ffffff"}},
        {"type": "Button", "fields": {"interactable": false}}]},
    {"name": "Strip", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
        "pivot": [0.5, 1], "sizeDelta": [0, 100]}}, {"type": "Image", "fields": {"color": "#ffffff"}}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "Text", "fields": {"text": "Hello", "alignment": "LEFT",
        "color": "#000000", "fontSize": 40}}]}]}]}]})";

// An engine with the platform's types on a screen of the given size, and a GL target of
// that size drawing its UI.
class UiTarget {
 public:
  explicit UiTarget(int width = 540, int height = 960)
      : engine_([](platform::TypeRegistry& r) { platform::RegisterPlatformTypes(r); }),
        gl_(width, height, engine_.Engine().GetResources()) {
    engine_.Engine().GetScreen() = {width, height};
  }
  testing_support::TestEngine& Engine() { return engine_; }
  gl_testing::GlTarget& Gl() { return gl_; }
  platform::UiRenderer& Ui() { return gl_.Renderer().Ui(); }
  void Draw() {
    gl_.Clear(kBackground);
    Ui().Draw(*engine_.Engine().Scenes().ActiveScene(), gl_.Width(), gl_.Height());
  }

 private:
  testing_support::TestEngine engine_;
  gl_testing::GlTarget gl_;
};

class UiRendererTest : public ::testing::Test {
 protected:
  void Draw() { ui_.Draw(); }
  UiTarget ui_;
  testing_support::TestEngine& engine_ = ui_.Engine();
  gl_testing::GlTarget& target_ = ui_.Gl();
};

TEST_F(UiRendererTest, DrawsActiveCanvasImagesInHierarchyOrderWithYUp) {
  engine_.LoadScene("ui", kUiScene);
  Draw();
  EXPECT_EQ(target_.At(50, 910), Hex("#ff0000")) << "the red panel sits at the bottom";
  EXPECT_EQ(target_.At(150, 910), Hex("#0000ff")) << "the later blue panel covers the red one";
  EXPECT_EQ(target_.At(50, 800), kBackground) << "nothing above the panels; the inactive green is not drawn";
  EXPECT_EQ(target_.At(270, 480), kBackground) << "the stray image is on no canvas";
}

TEST_F(UiRendererTest, AButtonThatCannotBePressedIsDimmedAndBrightensWhenItCan) {
  platform::Scene& scene = engine_.LoadScene("ui", kUiScene);
  Draw();
  const Rgb dimmed = target_.At(500, 910);
  EXPECT_LT(dimmed.r, 200);
  EXPECT_GT(dimmed.r, kBackground.r);
  scene.Find("Canvas/Off")->GetComponent<platform::Button>()->interactable = true;
  Draw();
  EXPECT_EQ(target_.At(500, 910), Hex("#ffffff"));
}

TEST_F(UiRendererTest, TextIsDrawnInsideItsRectangleOnTheAlignedSide) {
  platform::Scene& scene = engine_.LoadScene("ui", kUiScene);
  Draw();
  const Rgb white = Hex("#ffffff");
  const int left = target_.CountOther(0, 0, 270, 100, white);
  const int right = target_.CountOther(270, 0, 540, 100, white);
  EXPECT_GT(left, 100) << "the label's glyphs are on the white strip";
  EXPECT_EQ(right, 0) << "a short left-aligned label stays on the left";
  scene.Find("Canvas/Strip/Label")->GetComponent<platform::Text>()->alignment = platform::TextAlignment::RIGHT;
  Draw();
  EXPECT_EQ(target_.CountOther(0, 0, 270, 100, white), 0);
  EXPECT_GT(target_.CountOther(270, 0, 540, 100, white), 100);
}

struct ScreenCase {
  const char* name;
  int width, height;
  int inside[2];   // a pixel of the red panel, y down
  int outside[2];  // a pixel just beyond it
};

class UiRendererScreens : public ::testing::TestWithParam<ScreenCase> {};

// The red panel shows 100x100 canvas units at the canvas's lower-left corner, the blue one
// the next 100 units to its right.
TEST_P(UiRendererScreens, TheCanvasScalesToTheScreenHeightAndCentresAcross) {
  const ScreenCase c = GetParam();
  UiTarget target(c.width, c.height);
  target.Engine().LoadScene("ui", kUiScene);
  target.Draw();
  EXPECT_EQ(target.Gl().At(c.inside[0], c.inside[1]), Hex("#ff0000"));
  EXPECT_EQ(target.Gl().At(c.outside[0], c.outside[1]), kBackground);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiRendererScreens,
                         ::testing::Values(ScreenCase{"WiderStartsTheCanvasFurtherIn", 740, 960, {110, 910}, {90, 910}},
                                           ScreenCase{"TwiceAsTallDoublesTheWidth", 1080, 1920, {190, 1730}, {410, 1730}},
                                           ScreenCase{"TwiceAsTallDoublesTheHeight", 1080, 1920, {10, 1730}, {10, 1710}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 2x2 picture (red, green / blue, white) stretched over a 200x200 image at the
// bottom-left and tinted by the image's colour; an image naming a missing picture stops the
// pass with the file's name.
TEST_F(UiRendererTest, AnImageWithAPictureShowsItStretchedAndTinted) {
  const std::uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  std::filesystem::create_directories(engine_.Assets().Path() / "pictures");
  platform::WritePng(engine_.Assets().Path() / "pictures" / "quad.png", 2, 2, rgb);
  platform::Scene& scene = engine_.LoadScene("pictured", R"({"name": "pictured", "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Picture", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
          "pivot": [0, 0], "sizeDelta": [200, 200]}}, {"type": "Image", "fields": {"sprite": "pictures/quad"}}]}]}]})");
  Draw();
  const auto near = [](Rgb seen, Rgb want) {
    return std::abs(seen.r - want.r) < 40 && std::abs(seen.g - want.g) < 40 && std::abs(seen.b - want.b) < 40;
  };
  EXPECT_TRUE(near(target_.At(10, 770), Hex("#ff0000"))) << "top-left is red";
  EXPECT_TRUE(near(target_.At(190, 770), Hex("#00ff00"))) << "top-right is green";
  EXPECT_TRUE(near(target_.At(10, 950), Hex("#0000ff"))) << "bottom-left is blue";
  EXPECT_TRUE(near(target_.At(190, 950), Hex("#ffffff"))) << "bottom-right is white";
  EXPECT_EQ(target_.At(250, 860), kBackground) << "nothing beyond the image";

  auto* image = scene.Find("Canvas/Picture")->GetComponent<platform::Image>();
  image->color = {1, 0, 0, 1};
  Draw();
  EXPECT_TRUE(near(target_.At(190, 950), Hex("#ff0000"))) << "white tinted red";
  EXPECT_TRUE(near(target_.At(190, 770), Hex("#000000"))) << "green tinted red is dark";

  image->sprite = "pictures/missing";
  try {
    Draw();
    FAIL() << "a missing picture was drawn";
  } catch (const platform::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("pictures/missing.png: no such picture"), std::string::npos) << e.what();
  }
}

struct ScaleCase {
  const char* name;
  float scale;
  int pixels;  // of the 200x200 image on the screen
};

class UiRendererScales : public UiRendererTest, public ::testing::WithParamInterface<ScaleCase> {};

// A 200x200 image in the middle of the canvas, scaled about its centre; a 20x20 child at its
// top-right corner moves and scales with it.
TEST_P(UiRendererScales, AnObjectsScaleGrowsOrShrinksItAndItsChildrenAboutItsPivot) {
  const ScaleCase c = GetParam();
  platform::Scene& scene = engine_.LoadScene("scaled", R"({"name": "scaled", "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
          {"type": "Image", "fields": {"color": "#ff0000"}}], "children": [
        {"name": "Corner", "components": [{"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1],
            "pivot": [1, 1], "sizeDelta": [20, 20]}}, {"type": "Image", "fields": {"color": "#00ff00"}}]}]}]}]})");
  scene.Find("Canvas/Panel")->GetTransform().SetLocalScale({c.scale, c.scale, 1});
  Draw();
  const int other = target_.CountOther(0, 0, 540, 960, kBackground);
  EXPECT_NEAR(other, c.pixels, c.pixels / 50 + 4);
  if (c.pixels == 0) return;
  const float half = 100 * c.scale;
  const int right = static_cast<int>(270 + half) - 2, top = static_cast<int>(480 - half) + 2;
  EXPECT_EQ(target_.At(right, top), Hex("#00ff00")) << "the child sits in the scaled corner";
  EXPECT_EQ(target_.At(static_cast<int>(270 + half) - static_cast<int>(20 * c.scale) - 2, top), Hex("#ff0000"))
      << "and is scaled with it";
}

INSTANTIATE_TEST_SUITE_P(Scales, UiRendererScales,
                         ::testing::Values(ScaleCase{"Zero", 0, 0}, ScaleCase{"Double", 2, 160000},
                                           ScaleCase{"Fifth", 0.2f, 1600}, ScaleCase{"One", 1, 40000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiRendererTest, AScaledTextIsStretchedFromTheSamePicture) {
  platform::Scene& scene = engine_.LoadScene("ui", kUiScene);
  Draw();
  const Rgb white = Hex("#ffffff");
  const int normal = target_.CountOther(0, 0, 540, 100, white);
  scene.Find("Canvas/Strip/Label")->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  Draw();
  const int half = target_.CountOther(0, 0, 540, 100, white);
  EXPECT_GT(half, normal / 8);
  EXPECT_LT(half, normal / 2) << "a text at half scale covers about a quarter of the pixels";
  EXPECT_EQ(ui_.Ui().Texts().Renders(), 1u) << "scaling makes no new picture";
}

TEST_F(UiRendererTest, SteadyFramesAllocateNothing) {
  engine_.LoadScene("ui", kUiScene);
  Draw();
  testing_support::AllocationCounter counter;
  for (int frame = 0; frame < 10; ++frame) Draw();
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_EQ(ui_.Ui().Texts().Renders(), 1u);
}

}  // namespace
