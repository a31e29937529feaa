#include <gtest/gtest.h>

#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "show_fixture.h"
#include "platform/store/key_value_store.h"

namespace {

// The ready window's settings controls: press one, the setting is stored and the other
// button shows; a reloaded scene shows what is stored.
TEST(SettingsControls, SwitchAndStoreSoundAndHaptics) {
  show_testing::StageFixture stage;
  platform::Scene* scene = &stage.Load();
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == Zorvik::GameState::READY; }));
  auto press = [&](const std::string& path) {
    auto* button = scene->Find(path)->GetComponent<platform::Button>();
    return platform::UiInput::Click(*scene, platform::UiInput::ScreenCenter(*button));
  };
  const std::string window = "Canvas/Windows/Ready Window/";
  EXPECT_TRUE(scene->Find(window + "Sound/On Button")->ActiveSelf());
  EXPECT_FALSE(scene->Find(window + "Sound/Off Button")->ActiveSelf());
  ASSERT_TRUE(press(window + "Sound/On Button"));
  ASSERT_TRUE(press(window + "Haptics/On Button"));
  EXPECT_EQ(stage.Engine().Store().GetInt("_MUTED_", 0), 1);
  EXPECT_EQ(stage.Engine().Store().GetInt("_HAPTICS_", 1), 0);
  EXPECT_TRUE(scene->Find(window + "Sound/Off Button")->ActiveSelf());

  scene = &stage.Load();
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == Zorvik::GameState::READY; }));
  EXPECT_TRUE(scene->Find(window + "Sound/Off Button")->ActiveSelf()) << "the stored setting shows after a reload";
  EXPECT_TRUE(scene->Find(window + "Haptics/Off Button")->ActiveSelf());
  ASSERT_TRUE(press(window + "Sound/Off Button"));
  EXPECT_EQ(stage.Engine().Store().GetInt("_MUTED_", 1), 0);
}

}  // namespace
