/*
 * Checks that a window manager shows the windows of the current game state and hides the rest,
 * both on load and on each state change. Every window's show and hide events call a probe object,
 * which writes to a shared journal; the tests read that journal for the order of calls and the
 * objects' active flags for the result.
 */
#include "framework/flow/game_window.h"

#include <gtest/gtest.h>

#include "flow_test_support.h"
#include "framework/flow/game_state_manager.h"

namespace {

using testing_support::Probe;
using Zorvik::GameState;

// Builds one window object as JSON; its name becomes the argument of both events, so a journal
// line tells which window was shown or hidden.
std::string Window(const std::string& name, const std::string& state, bool active) {
  return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "components": [{"type": "Zorvik.GameWindow", "fields": {"stateTarget": ")" + state +
         R"(", "onShow": [{"target": "Log", "component": "Test.Probe", "method": "Say", "arg": "show )" +
         name + R"("}], "onHide": [{"target": "Log", "component": "Test.Probe", "method": "Say", "arg": "hide )" +
         name + R"("}]}}]})";
}

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is shared between tests, and loading the scene already writes to it, so it is
    // emptied first.
    Probe::Journal().clear();
    scene = &engine.LoadScene("w", R"({"name": "w", "objects": [
      {"name": "Log", "components": [{"type": "Test.Probe"}]},
      {"name": "Game", "components": [{"type": "Zorvik.GameStateManager"}]},
      {"name": "UI", "components": [{"type": "Zorvik.WindowManager", "fields": {"gameStateManager": "Game"}}],
       "children": [)" + Window("Loading", "LOADING", false) + "," + Window("Ready", "READY", true) + "," +
                             Window("Playing", "PLAYING", false) + "," + Window("Win", "WIN", false) + "," +
                             Window("Over", "GAME_OVER", true) + "]}]}");
    manager = scene->Find("Game")->GetComponent<Zorvik::GameStateManager>();
  }
  std::vector<std::string> Says() const {
    std::vector<std::string> says;
    for (const auto& e : Probe::Journal()) {
      // The prefix is 8 characters long, so "Log.Say:show Win" becomes "show Win".
      if (e.starts_with("Log.Say:")) says.push_back(e.substr(8));
    }
    return says;
  }
  bool Active(const std::string& name) const { return scene->Find("UI/" + name)->ActiveSelf(); }

  testing_support::TestEngine engine{flow_testing::Register};
  platform::Scene* scene = nullptr;
  Zorvik::GameStateManager* manager = nullptr;
};

TEST_F(WindowsTest, AFreshSceneShowsOnlyTheLoadingWindowsAtOnce) {
  // Ready and Over are authored active and Loading inactive, so the load has to correct all three;
  // the calls follow the order of the children.
  EXPECT_EQ(Says(), (std::vector<std::string>{"show Loading", "hide Ready", "hide Playing", "hide Win", "hide Over"}));
  EXPECT_TRUE(Active("Loading"));
  EXPECT_FALSE(Active("Ready"));
  EXPECT_FALSE(Active("Over"));
}

TEST_F(WindowsTest, EveryPhaseChangeShowsItsWindowAndHidesEveryOtherAnew) {
  Probe::Journal().clear();
  manager->SetState(GameState::WIN);
  // Ready, Playing and Over were hidden already and still get their hide event again.
  EXPECT_EQ(Says(), (std::vector<std::string>{"hide Loading", "hide Ready", "hide Playing", "show Win", "hide Over"}));
  EXPECT_TRUE(Active("Win"));
  EXPECT_FALSE(Active("Playing"));
}

TEST(WindowManager, WithoutItsManagerReferenceSaysSo) {
  testing_support::TestEngine engine{flow_testing::Register};
  EXPECT_THROW(engine.LoadScene("x", R"({"name": "x", "objects": [{"name": "UI", "components": [{"type": "Zorvik.WindowManager"}]}]})"),
               std::runtime_error);
}

}  // namespace
