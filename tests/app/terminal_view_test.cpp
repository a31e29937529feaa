/*
 * Plays the stage scene inside the test process and checks the text grid that the view builds from
 * it. In PlayUntil each frame keeps one order: the engine advances a sixtieth of a second, the bot
 * acts, then the view reads the scene and the controls. The tests move forward by waiting for a
 * condition on that state, then look for text in the grid or count layouts and allocations.
 */
#include <gtest/gtest.h>

#include "app/bot/bot.h"
#include "app/controls/scene_controls.h"
#include "app/register_types.h"
#include "app/terminal/scene_text_view.h"
#include "app/terminal/show_layout.h"
#include "game/display/joke_display.h"
#include "support/allocation_counter.h"
#include "support/grid_text.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"

namespace {

using quillop::app::Bot;
using quillop::app::SceneControls;
using quillop::app::SceneTextView;
using testing_support::AllocationCounter;
using testing_support::GridText;
using testing_support::TestEngine;
using Zorvik::GameState;

// The shipped stage played by a bot on virtual time, the text view read after every frame.
class StageView : public ::testing::Test {
 protected:
  StageView() : test_(quillop::app::RegisterAllTypes, 11, QUILLOP_SOURCE_ASSETS) {
    test_.Engine().Scenes().Load("stage");
  }

  platform::Engine& Engine() { return test_.Engine(); }
  // Looked up on each call and not kept, so the view gets whichever scene is active in that frame.
  const platform::Scene* Scene() { return Engine().Scenes().ActiveScene(); }

  // Frames until `done`, at most a minute of play; the view is updated after each.
  bool PlayUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 3600; ++frame) {
      Engine().Frame(1.0 / 60.0);
      bot_.Tick(Engine());
      // This is the only call in the loop that is given controls_, so it must run before done(),
      // whose conditions read controls_ and view_.
      view_.Update(Scene(), controls_, false, kRows, kCols);
      if (done()) return true;
    }
    return false;
  }

  static constexpr int kRows = 24;
  static constexpr int kCols = 80;
  TestEngine test_;
  Bot bot_{"right", 11};
  SceneControls controls_;
  SceneTextView view_;
};

TEST_F(StageView, ShowsEachPhaseOfTheLevelWithItsControls) {
  // Waits for the control as well as the state, because the start control's text is checked below.
  ASSERT_TRUE(PlayUntil([&] { return controls_.State() == GameState::READY && controls_.WindowControl(); }));
  std::string screen = GridText(view_.Grid());
  EXPECT_NE(screen.find("Level 1"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Coins: 0"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Quillop"), std::string::npos) << screen;
  EXPECT_NE(screen.find("[Enter] Start the show"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Sound: on"), std::string::npos) << "the settings toggles have no key: " << screen;
  EXPECT_EQ(view_.Grid().RowText(kRows - 1), quillop::app::kKeyHelp);

  ASSERT_TRUE(PlayUntil([&] { return controls_.Answer(1) != nullptr; }));
  const auto* display = controls_.Display();
  const auto& item = display->currentJoke;
  screen = GridText(view_.Grid());
  EXPECT_NE(screen.find("Comedian:"), std::string::npos) << screen;
  // The line may wrap: its first words are on the row after the speaker.
  EXPECT_NE(screen.find(item.Ask.substr(0, 20)), std::string::npos) << screen;
  const int right = controls_.RightAnswer();
  const std::string& rightText = item.Responses.at(static_cast<std::size_t>(item.RightResponse));
  // RightAnswer is a button number and RightResponse an index into Responses, and the two need not
  // agree: response 0 may sit on button 2, and is then expected after "[2] ".
  const std::string label = right == 1 ? "[1] " : "[2] ";
  EXPECT_NE(screen.find(label + rightText.substr(0, 20)), std::string::npos) << screen;
  EXPECT_EQ(screen.find("[Enter]"), std::string::npos) << "no window control while playing: " << screen;

  ASSERT_TRUE(PlayUntil([&] { return controls_.State() == GameState::WIN && controls_.WindowControl(); }));
  // The window's control can be up before all the stars are lit, so the "3/3 stars" check needs
  // this second wait.
  ASSERT_TRUE(PlayUntil([&] { return view_.Shown().starsLit == 3; }));
  screen = GridText(view_.Grid());
  EXPECT_NE(screen.find("Standing ovation!"), std::string::npos) << screen;
  EXPECT_NE(screen.find("3/3 stars"), std::string::npos) << screen;
  EXPECT_NE(screen.find("[Enter] Claim 150"), std::string::npos) << "the claim control shows the reward: " << screen;
  EXPECT_EQ(screen.find("[1]"), std::string::npos) << screen;
}

TEST_F(StageView, LaysOutOnlyWhenTheSceneChangedAndAllocatesNothingMeanwhile) {
  ASSERT_TRUE(PlayUntil([&] { return controls_.Answer(1) != nullptr; }));
  // The first read after a change fills the spare snapshot's strings once; then it is steady.
  for (int frame = 0; frame < 2; ++frame) {
    Engine().Frame(1.0 / 60.0);
    view_.Update(Scene(), controls_, false, kRows, kCols);
  }
  std::size_t allocations = 0;
  int layouts = 0;
  // Fewer frames than the bot thinks, so the buttons stay up.
  for (int frame = 0; frame < 20; ++frame) {
    // The bot is not ticked in this loop, so it presses nothing. The engine's frame runs before
    // the counter is made, which keeps the engine's own allocations out of the sum.
    Engine().Frame(1.0 / 60.0);
    AllocationCounter counter;
    // Update returns true when it laid the grid out again, so layouts counts the frames in which
    // the view redid its work.
    layouts += view_.Update(Scene(), controls_, false, kRows, kCols) ? 1 : 0;
    allocations += counter.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(layouts, 0) << "nothing on screen changed while the player reads";
  // Shows that the zero above is not from a view that has stopped working: 23 rows instead of 24
  // force a layout though the scene is the same.
  EXPECT_TRUE(view_.Update(Scene(), controls_, false, kRows - 1, kCols)) << "a new size lays out again";
}

}  // namespace
