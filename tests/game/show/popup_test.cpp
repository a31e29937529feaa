#include <gtest/gtest.h>

#include "framework/analytics/pellow_manager.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "show_fixture.h"
#include "platform/sdk/sdk_layers.h"

namespace {

TEST(NoConnectionPopup, OpensAsAWindowAndItsCloseButtonCallsTheCallbackOnce) {
  show_testing::StageFixture stage;
  platform::Scene& scene = stage.Load();
  stage.Engine().Frames(1);
  platform::GameObject* panel = scene.Find("Canvas/Popup/Panel");
  EXPECT_FALSE(panel->ActiveSelf());
  int closed = 0;
  scene.Find("Game")->GetComponent<Zorvik::PellowManager>()->ShowNoConnectionBanner([&closed] { ++closed; });
  EXPECT_TRUE(panel->ActiveSelf());
  auto* button = scene.Find("Canvas/Popup/Panel/Close Button")->GetComponent<platform::Button>();
  const platform::Vec2 at = platform::UiInput::ScreenCenter(*button);
  EXPECT_TRUE(platform::UiInput::Click(scene, at));
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(platform::UiInput::Click(scene, at)) << "the window is gone";
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(stage.Engine().Engine().Sdks().Publisher().IsPopupOpen());
}

}  // namespace
