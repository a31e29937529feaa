#include <gtest/gtest.h>

#include "platform/data/register_platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "support/probe.h"
#include "support/test_engine.h"
#include "platform/render/screen.h"

namespace {

using platform::Vec2;
using testing_support::Probe;

void RegisterUiTypes(platform::TypeRegistry& r) {
  platform::RegisterPlatformTypes(r);
  testing_support::RegisterProbe(r);
}

// A 540x960 canvas with a bottom bar (stretched across, 100 high), two buttons side by side
// in it, and a third button on top of the right one.
constexpr const char* kUiTestScene = R"({"name": "ui", "objects": [
  {"name": "Log", "components": [{"type": "Test.Probe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [{"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-40, 100], "anchoredPosition": [0, 20]}}],
     "children": [
       {"name": "Left", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}},
          {"type": "Button", "fields": {"onClick": [{"target": "Log", "component": "Test.Probe", "method": "Say", "arg": "left"}]}}]},
       {"name": "Right", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Button", "fields": {"onClick": [{"target": "Log", "component": "Test.Probe", "method": "Say", "arg": "right"}]}}]},
       {"name": "Cover", "components": [{"type": "RectTransform", "fields": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [50, 50], "anchoredPosition": [-25, 0]}},
          {"type": "Button", "fields": {"onClick": [{"target": "Log", "component": "Test.Probe", "method": "Say", "arg": "cover"}]}}]}]},
    {"name": "Meter", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 20]}},
       {"type": "Slider", "fields": {"handleRect": "Canvas/Meter/Knob"}}],
     "children": [{"name": "Knob", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 10]}}]}]}]}]})";

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = &engine.LoadScene("ui", kUiTestScene);
    Probe::Journal().clear();
  }
  platform::RectTransform& Rect(const std::string& path) {
    return *scene->Find(path)->GetComponent<platform::RectTransform>();
  }
  testing_support::TestEngine engine{RegisterUiTypes};
  platform::Scene* scene = nullptr;
};

void ExpectRect(const platform::RectTransform::Rect& r, Vec2 min, Vec2 max) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.max.x, max.x, 1e-3f);
  EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

TEST_F(UiTest, RectanglesFollowAnchorsPivotAndSize) {
  ExpectRect(Rect("Canvas/Bar").CanvasRect(), {20, 20}, {520, 120});
  ExpectRect(Rect("Canvas/Bar/Left").CanvasRect(), {20, 20}, {270, 120});
  ExpectRect(Rect("Canvas/Bar/Right").CanvasRect(), {270, 20}, {520, 120});
  ExpectRect(Rect("Canvas/Bar/Cover").CanvasRect(), {470, 45}, {520, 95});
  ExpectRect(Rect("Canvas/Meter").CanvasRect(), {70, 470}, {470, 490});
}

// The bar is anchored to the bottom edge across the canvas, the meter to its middle.
TEST_F(UiTest, TheCanvasFitsEveryScreenShapeWithNothingCutOff) {
  struct Case {
    const char* shape;
    platform::Screen screen;
    Vec2 barMin, barMax, meterMin, meterMax;
  } cases[] = {
      {"the canvas's own shape, doubled", {1080, 1920}, {40, 40}, {1040, 240}, {140, 940}, {940, 980}},
      {"wider: full height, centred across", {1920, 960}, {710, 20}, {1210, 120}, {760, 470}, {1160, 490}},
      // 390 / 540 pixels a unit, and 844 pixels hold 1168.6 units: the bar keeps to the
      // bottom and the meter to the middle of the taller canvas.
      {"a phone, narrower: full width, taller", {390, 844}, {14.444f, 14.444f}, {375.556f, 86.667f},
       {50.556f, 414.778f}, {339.444f, 429.222f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    engine.Engine().GetScreen() = c.screen;
    ExpectRect(Rect("Canvas/Bar").ScreenRect(), c.barMin, c.barMax);
    ExpectRect(Rect("Canvas/Meter").ScreenRect(), c.meterMin, c.meterMax);
    const platform::Canvas& canvas = Rect("Canvas/Bar").GetCanvas();
    const Vec2 corner = canvas.ScreenToCanvas({static_cast<float>(c.screen.width), static_cast<float>(c.screen.height)});
    const Vec2 back = canvas.CanvasToScreen(corner);
    EXPECT_NEAR(back.x, static_cast<float>(c.screen.width), 1e-3f);
    EXPECT_NEAR(back.y, static_cast<float>(c.screen.height), 1e-3f);
    const Vec2 middle = canvas.ViewportToCanvas({0.5f, 0.5f});
    EXPECT_NEAR(middle.x, 270, 1e-3f);
    EXPECT_NEAR(middle.y, canvas.Extent().y / 2, 1e-3f);
  }
}

TEST_F(UiTest, AClickReachesTheTopmostInteractableButtonUnderThePoint) {
  EXPECT_TRUE(platform::UiInput::Click(*scene, {100, 60}));
  EXPECT_TRUE(platform::UiInput::Click(*scene, {300, 60}));
  EXPECT_TRUE(platform::UiInput::Click(*scene, {500, 60}));  // the cover lies over Right
  EXPECT_FALSE(platform::UiInput::Click(*scene, {270, 500})) << "no button there";
  scene->Find("Canvas/Bar/Left")->GetComponent<platform::Button>()->interactable = false;
  EXPECT_FALSE(platform::UiInput::Click(*scene, {100, 60}));
  scene->Find("Canvas/Bar/Right")->SetActive(false);
  EXPECT_FALSE(platform::UiInput::Click(*scene, {300, 60})) << "inactive buttons are not hit";
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Log.Say:left", "Log.Say:right", "Log.Say:cover"}));
  auto* cover = scene->Find("Canvas/Bar/Cover")->GetComponent<platform::Button>();
  const Vec2 centre = platform::UiInput::ScreenCenter(*cover);
  EXPECT_EQ(platform::UiInput::HitTest(*scene, centre), cover);
}

TEST_F(UiTest, ASliderPlacesItsHandleAtTheValue) {
  auto* slider = scene->Find("Canvas/Meter")->GetComponent<platform::Slider>();
  slider->SetValue(0.75f);
  EXPECT_NEAR(Rect("Canvas/Meter/Knob").CanvasRect().Center().x, 70 + 0.75f * 400, 1e-3f);
  slider->SetValue(3);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "clamped to the range";
  // Detached, the handle stays where it was put.
  slider->SetHandleRect(nullptr);
  slider->SetValue(0);
  EXPECT_NEAR(Rect("Canvas/Meter/Knob").CanvasRect().Center().x, 470, 1e-3f);
}

}  // namespace
