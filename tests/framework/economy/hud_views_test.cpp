/*
 * Loads one scene with the on-screen displays into a test engine and reads back what a player
 * would see: label texts, slider values, colours and scale. The fixture stores a level, loads the
 * scene and runs one frame, so a test begins with views that have already started. Tests then
 * drive a view by a direct call, by switching its object on or by moving a transform, and step
 * frames where the effect takes time. Waits count 60 frames to the second, so 30 frames are half a
 * second.
 */
#include <gtest/gtest.h>

#include "economy_test_support.h"

#include "framework/core/register_core.h"
#include "framework/economy/hud_views.h"
#include "framework/economy/register_economy.h"
#include "framework/economy/score_manager.h"
#include "framework/flow/register_flow.h"
#include "platform/data/register_platform.h"
#include "platform/ui/widgets.h"
#include "support/test_engine.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

// Object paths run from the scene root and serve both as field values here and as lookups in the
// tests, so a renamed object has to change in both places. Score starts inactive, which keeps its
// view from being enabled until a test switches it on.
constexpr const char* kHudScene = R"({"name": "hud", "objects": [
  {"name": "Game", "components": [{"type": "Zorvik.ScoreManager", "fields": {"multipler": 3}}, {"type": "Zorvik.CurrencyManager"}]},
  {"name": "Runner", "position": [5, 0, 0]},
  {"name": "Finish", "position": [0, 0, 100]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Score", "active": false, "components": [{"type": "Zorvik.ScoreDisplayView", "fields": {
       "textScore": "Canvas/Score/Value", "multiplerScoreText": "Canvas/Score/Times", "totalScoreText": "Canvas/Score/Total"}}],
     "children": [{"name": "Value", "components": [{"type": "Text"}]}, {"name": "Times", "components": [{"type": "Text"}]},
                  {"name": "Total", "components": [{"type": "Text"}]}]},
    {"name": "Bank", "components": [{"type": "Zorvik.CurrencyDisplayView", "fields": {"textCurrency": "Canvas/Bank/Value"}}],
     "children": [{"name": "Value", "components": [{"type": "Text"}]}]},
    {"name": "Level", "components": [{"type": "Text"}, {"type": "Zorvik.LevelDisplayerView", "fields": {"textRenderer": "Canvas/Level"}}]},
    {"name": "Distance", "components": [{"type": "RectTransform"}, {"type": "Slider"},
       {"type": "Zorvik.DistanceProgressBarView", "fields": {"slider": "Canvas/Distance", "followObject": "Runner",
        "targetObject": "Finish", "autoLoad": true}}]},
    {"name": "Fever", "components": [{"type": "RectTransform"}, {"type": "Slider"}, {"type": "Image", "fields": {"color": "#00ff00"}},
       {"type": "Zorvik.FeverBarView", "fields": {"bar": "Canvas/Fever", "barImage": "Canvas/Fever", "specialModeColor": "#ff0000"}}]}]}]})";

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stored before the scene is loaded, so the level view finds 12 when it fills its label.
    engine.Store().SetInt("LEVEL", 12);
    scene = &engine.LoadScene("hud", kHudScene);
    engine.Frames(1);
  }
  // Dereferences the lookups unchecked: the path must name an existing object that carries a Text.
  std::string Text(const char* path) { return scene->Find(path)->GetComponent<platform::Text>()->text; }
  testing_support::TestEngine engine{economy_testing::Register};
  platform::Scene* scene = nullptr;
};

TEST_F(HudTest, TheScoreViewShowsScoreMultiplierAndTotalWhenEnabled) {
  // Added while the Score object is still inactive, so the labels can only get the 15 by reading
  // it on being enabled; the total is 15 times the scene's multiplier of 3, which gives 45.
  scene->Find("Game")->GetComponent<ScoreManager>()->Add(15);
  scene->Find("Canvas/Score")->SetActive(true);
  EXPECT_EQ(Text("Canvas/Score/Value"), "15");
  EXPECT_EQ(Text("Canvas/Score/Times"), "3x");
  EXPECT_EQ(Text("Canvas/Score/Total"), "45");
  auto* view = scene->Find("Canvas/Score")->GetComponent<ScoreDisplayView>();
  view->UpdateText(20);
  engine.Frames(3);
  view->UpdateText(25);  // the first bounce ends at once at the normal scale
  EXPECT_EQ(Text("Canvas/Score/Value"), "25");
  engine.Frames(30);
  // The second update came three frames into the first bounce. Had it taken the scale of that
  // moment as its resting scale, the object would settle away from 1.
  EXPECT_EQ(scene->Find("Canvas/Score")->GetTransform().LocalScale(), (platform::Vec3{1, 1, 1}));
}

TEST_F(HudTest, TheBankShowsTheStoredBalanceAndChangesWhenItsBounceStarts) {
  EXPECT_EQ(Text("Canvas/Bank/Value"), "0");
  scene->Find("Canvas/Bank")->GetComponent<CurrencyDisplayView>()->UpdateText(120);
  // The new text waits for the bounce, which starts 0.5 s after the update: 27 frames fall short
  // of it, and the 6 more below reach 0.55 s.
  engine.Frames(27);  // 0.45 s
  EXPECT_EQ(Text("Canvas/Bank/Value"), "0");
  engine.Frames(6);
  EXPECT_EQ(Text("Canvas/Bank/Value"), "120");
}

TEST_F(HudTest, AQuickSecondUpdateShowsItsValueOnlyWhenItsOwnBounceStarts) {
  auto* bank = scene->Find("Canvas/Bank")->GetComponent<CurrencyDisplayView>();
  bank->UpdateText(100);
  engine.Frames(12);  // 0.2 s
  bank->UpdateText(200);
  // Until the second bounce starts at 0.7 s the label holds the old text or the first value.
  for (int frame = 0; frame < 29; ++frame) {
    const std::string shown = Text("Canvas/Bank/Value");
    ASSERT_TRUE(shown == "0" || shown == "100") << shown << " at frame " << frame;
    // The check runs before the step, so the last one is made 12 + 28 = 40 frames in, about 0.67
    // s. The loop ends at frame 41 and the three frames after it reach 0.73 s, just past the
    // second start.
    engine.Frames(1);
  }
  engine.Frames(3);
  EXPECT_EQ(Text("Canvas/Bank/Value"), "200");
}

TEST_F(HudTest, TheLevelLabelNamesTheStoredLevel) { EXPECT_EQ(Text("Canvas/Level"), "Level 12"); }

TEST_F(HudTest, TheDistanceBarFollowsDepthOnly) {
  auto* bar = scene->Find("Canvas/Distance")->GetComponent<platform::Slider>();
  platform::Transform& runner = scene->Find("Runner")->GetTransform();
  // Progress is the runner's z on its way from 0 to the finish at 100, held between 0 and 1: 25
  // gives 0.25, 130 gives 1 and -10 gives 0. The changed x and y have no effect.
  const std::pair<platform::Vec3, float> cases[] = {{{5, 3, 25}, 0.25f}, {{-7, 0, 130}, 1.0f}, {{5, 0, -10}, 0.0f}};
  for (const auto& [position, value] : cases) {
    runner.SetPosition(position);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(bar->Value(), value) << position.z;
  }
}

TEST_F(HudTest, TheFeverBarShowsOnlyAboveZeroAndKeepsItsColourChoice) {
  auto* fever = scene->Find("Canvas/Fever")->GetComponent<FeverBarView>();
  auto* object = scene->Find("Canvas/Fever");
  EXPECT_FALSE(object->ActiveSelf());
  // Special mode only swaps the colour. It must not show the hidden bar, and the colour has to be
  // in place when a value above zero shows it later.
  fever->ActiveSpecialMode();
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(fever->barImage->color, (platform::Color{1, 0, 0, 1}));
  const std::pair<float, bool> cases[] = {{0.3f, true}, {0, false}, {-1, false}, {2, true}};
  for (const auto& [value, shown] : cases) {
    fever->SetValue(value);
    EXPECT_EQ(object->ActiveSelf(), shown) << value;
  }
  // The last case passed 2, which the slider holds at its upper end.
  EXPECT_FLOAT_EQ(fever->bar->Value(), 1.0f);
  fever->DeactiveSpecialMode();
  EXPECT_EQ(fever->barImage->color, (platform::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace Zorvik
