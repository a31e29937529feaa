/*
 * Draws a small UI scene through UiRenderer into a software surface and reads single pixels back.
 * The fixture's Draw clears the surface and then renders the active scene, so a test loads kScene
 * first, may change its components, and calls Draw again to see the effect. Pixels are addressed
 * with y down, while the scene lays its rectangles out with y up, so the bottom panels appear at
 * large y values. A second, parameterised fixture repeats the scene on other screen sizes, and the
 * last test watches allocations.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl/ui_renderer.h"
#include "platform/backends/sdl/ui_software_target.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "support/allocation_counter.h"

namespace {

using testing_support::Hex;
using testing_support::Rgb;

// Differs from the colours in the scene, so a pixel of this colour means that nothing was drawn
// there.
const Rgb kBackground{10, 10, 10};

// On a 540x960 canvas (one pixel a unit): a red panel at the bottom-left, a blue one over
// its right half, an inactive green one over everything, a button that is not
// interactable, and a left-aligned black label on a white strip near the top. Outside any
// canvas, an Image that must not be drawn.
constexpr const char* kScene = R"({"name": "ui", "objects": [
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

class UiRendererTest : public ::testing::Test {
 protected:
  void Draw() {
    target_.Clear(kBackground);
    // The second argument is the screen height in pixels, matching the target's default of 540 x
    // 960.
    ui_.Draw(*target_.Engine().Engine().Scenes().ActiveScene(), 960);
  }
  ui_testing::SoftwareTarget target_;
  // Built from target_'s renderer and fonts, so it has to be declared after target_; it is then
  // also destroyed before it.
  platform::UiRenderer ui_{target_.Renderer(), target_.Fonts()};
};

TEST_F(UiRendererTest, DrawsActiveCanvasImagesInHierarchyOrderWithYUp) {
  target_.Engine().LoadScene("ui", kScene);
  Draw();
  // Row 910 from the top is 50 above the bottom edge, in the middle of the panels, which are 100
  // high. Row 800 below is 160 up and clear of them.
  EXPECT_EQ(target_.At(50, 910), Hex("#ff0000")) << "the red panel sits at the bottom";
  EXPECT_EQ(target_.At(150, 910), Hex("#0000ff")) << "the later blue panel covers the red one";
  EXPECT_EQ(target_.At(50, 800), kBackground) << "nothing above the panels; the inactive green is not drawn";
  EXPECT_EQ(target_.At(270, 480), kBackground) << "the stray image is on no canvas";
}

TEST_F(UiRendererTest, AButtonThatCannotBePressedIsDimmedAndBrightensWhenItCan) {
  platform::Scene& scene = target_.Engine().LoadScene("ui", kScene);
  Draw();
  // The button covers x 440 to 540 in the bottom 100 rows. Its image is white, so a value between
  // the background's 10 and 200 means that it was drawn, but darker.
  const Rgb dimmed = target_.At(500, 910);
  EXPECT_LT(dimmed.r, 200);
  EXPECT_GT(dimmed.r, kBackground.r);
  // Only the component is changed; the next Draw has to pick the new state up by itself.
  scene.Find("Canvas/Off")->GetComponent<platform::Button>()->interactable = true;
  Draw();
  EXPECT_EQ(target_.At(500, 910), Hex("#ffffff"));
}

TEST_F(UiRendererTest, TextIsDrawnInsideItsRectangleOnTheAlignedSide) {
  platform::Scene& scene = target_.Engine().LoadScene("ui", kScene);
  Draw();
  const Rgb white = Hex("#ffffff");
  // The strip fills the top 100 rows with white, so whatever is not white there belongs to the
  // label. The two counts split the strip at its middle, x = 270.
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
  // The scale is the screen height over 960, and the 540-unit canvas is centred across. At 740 x
  // 960 the scale is 1 and the canvas starts at (740 - 540) / 2 = 100, so x 110 is red and x 90 is
  // background. At 1080 x 1920 the scale is 2 and the canvas starts at 0: red ends at x 200, blue
  // at 400, and both reach 200 rows up from the bottom, which puts row 1730 inside and row 1710
  // outside.
  const ScreenCase c = GetParam();
  ui_testing::SoftwareTarget target(c.width, c.height);
  target.Engine().LoadScene("ui", kScene);
  // Declared after the target, so that it is destroyed before the renderer and fonts it was given.
  platform::UiRenderer ui(target.Renderer(), target.Fonts());
  target.Clear(kBackground);
  ui.Draw(*target.Engine().Engine().Scenes().ActiveScene(), c.height);
  EXPECT_EQ(target.At(c.inside[0], c.inside[1]), Hex("#ff0000"));
  EXPECT_EQ(target.At(c.outside[0], c.outside[1]), kBackground);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiRendererScreens,
                         ::testing::Values(ScreenCase{"WiderStartsTheCanvasFurtherIn", 740, 960, {110, 910}, {90, 910}},
                                           ScreenCase{"TwiceAsTallDoublesTheWidth", 1080, 1920, {190, 1730}, {410, 1730}},
                                           ScreenCase{"TwiceAsTallDoublesTheHeight", 1080, 1920, {10, 1730}, {10, 1710}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiRendererTest, SteadyFramesAllocateNothing) {
  target_.Engine().LoadScene("ui", kScene);
  // The first frame may allocate, for instance to render the label, so it is drawn before the
  // counter starts.
  Draw();
  testing_support::AllocationCounter counter;
  for (int frame = 0; frame < 10; ++frame) Draw();
  EXPECT_EQ(counter.Count(), 0u);
  // The scene has one label, and eleven frames rendered its text once.
  EXPECT_EQ(ui_.Texts().Renders(), 1u);
}

}  // namespace
