#include <gtest/gtest.h>

#include "app/controls/scene_controls.h"
#include "app/controls/shortcuts.h"
#include "game/display/joke_display.h"
#include "show_fixture.h"
#include "support/test_engine.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/scene_manager.h"

namespace {

using quillop::app::ApplyShortcut;
using quillop::app::SceneControls;
using quillop::app::Shortcut;
using Zorvik::GameState;

// The keys play the show as the buttons do: Enter starts, 1 and 2 answer; while the show
// plays Esc pauses it and a second Esc asks to quit.
TEST(Shortcuts, EnterStartsAndTheNumberKeysPressTheAnswerButtons) {
  show_testing::StageFixture stage;
  stage.Load();
  platform::Engine& engine = stage.Engine().Engine();
  SceneControls controls;
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == GameState::READY; }));
  EXPECT_TRUE(ApplyShortcut(engine, controls, Shortcut::ANSWER_1)) << "nothing to answer yet";
  EXPECT_EQ(stage.Game().GetGameState(), GameState::READY);
  ApplyShortcut(engine, controls, Shortcut::CONFIRM);
  stage.Engine().Frames(1);
  EXPECT_EQ(stage.Game().GetGameState(), GameState::PLAYING);

  ASSERT_TRUE(stage.RunUntil([&] { return controls.Answer(1) != nullptr; }));
  const int right = controls.RightAnswer();
  ASSERT_TRUE(right == 1 || right == 2);
  const auto* display = controls.Display();
  ASSERT_NE(display, nullptr);
  ApplyShortcut(engine, controls, right == 1 ? Shortcut::ANSWER_1 : Shortcut::ANSWER_2);
  EXPECT_EQ(controls.Answer(1), nullptr) << "the answer buttons close once one is picked";

  EXPECT_FALSE(engine.Audio().MasterMuted());
  ApplyShortcut(engine, controls, Shortcut::MUTE);
  EXPECT_TRUE(engine.Audio().MasterMuted());
  ApplyShortcut(engine, controls, Shortcut::MUTE);
  EXPECT_FALSE(engine.Audio().MasterMuted());
  EXPECT_TRUE(ApplyShortcut(engine, controls, Shortcut::QUIT)) << "the first Esc pauses";
  EXPECT_EQ(engine.GetClock().TimeScale(), 0.0f);
  EXPECT_TRUE(ApplyShortcut(engine, controls, Shortcut::ANSWER_1)) << "no answer while paused";
  EXPECT_FALSE(ApplyShortcut(engine, controls, Shortcut::QUIT));
}

// The view is looked up once a scene: again after a reload, also for a scene without a game
// (which has no game-state manager to tell the two apart by).
TEST(SceneControlsLook, LooksOnceAScene) {
  testing_support::TestEngine engine;
  platform::Scene* scene = &engine.LoadScene("plain", R"({"name": "plain", "objects": [{"name": "A"}]})");
  SceneControls controls;
  EXPECT_TRUE(controls.Look(*scene));
  EXPECT_FALSE(controls.Look(*scene));
  scene = &engine.Engine().Scenes().Load("plain");
  EXPECT_TRUE(controls.Look(*scene)) << "a reloaded scene is a new one";
  EXPECT_FALSE(controls.Look(*scene));
}

TEST(Shortcuts, KeysMapToShortcutsAndOthersToNone) {
  using quillop::app::ShortcutForKey;
  EXPECT_EQ(ShortcutForKey('1'), Shortcut::ANSWER_1);
  EXPECT_EQ(ShortcutForKey('2'), Shortcut::ANSWER_2);
  EXPECT_EQ(ShortcutForKey('\r'), Shortcut::CONFIRM);
  EXPECT_EQ(ShortcutForKey('\n'), Shortcut::CONFIRM);
  EXPECT_EQ(ShortcutForKey('M'), Shortcut::MUTE);
  EXPECT_EQ(ShortcutForKey('p'), Shortcut::PAUSE);
  EXPECT_EQ(ShortcutForKey(27), Shortcut::QUIT);
  EXPECT_EQ(ShortcutForKey('3'), std::nullopt);
}

}  // namespace
