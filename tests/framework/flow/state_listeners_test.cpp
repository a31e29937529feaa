/*
 * Runs a level scene in which the flow's listeners are wired to a probe, a key-value store and an
 * analytics recorder, and checks what each phase change or relayed action causes. Phase changes go
 * through the manager's event; level start and finish line go through relays that any action
 * object can fire, without a reference to the scene. Several listeners react once per scene, so a
 * test that needs them again loads the scene anew. The shared journal is cleared after loading to
 * leave only the test's own entries.
 */
#include "framework/flow/state_listeners.h"

#include <gtest/gtest.h>

#include <climits>

#include "flow_test_support.h"
#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/flow/action_relays.h"
#include "framework/flow/game_state_manager.h"
#include "platform/sdk/sdk_layers.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace {

using testing_support::Probe;
using Zorvik::GameState;

// Builds the JSON for a one-entry listener list, so Say("win") ends up in the journal as
// "Log.Say:win". The text goes in unescaped and must hold no quotes or backslashes.
std::string Say(const std::string& what) {
  return R"([{"target": "Log", "component": "Test.Probe", "method": "Say", "arg": ")" + what + R"("}])";
}

// A level scene with every listener of the flow bound to the journal.
const std::string kScene = R"({"name": "level", "objects": [
  {"name": "Log", "components": [{"type": "Test.Probe"}]},
  {"name": "Game", "components": [{"type": "Zorvik.GameStateManager"}]},
  {"name": "Listeners", "components": [
    {"type": "Zorvik.ChangeGameStateListener", "fields": {"target": "WIN", "onGameState": )" + Say("win") + R"(}},
    {"type": "Zorvik.LevelReadyListener", "fields": {"level": 3, "onLevelReady": )" + Say("ready at 3") + R"(}},
    {"type": "Zorvik.LevelStartedListener", "fields": {"onLevelStarted": )" + Say("started") + R"(}},
    {"type": "Zorvik.LevelClearListener"},
    {"type": "Zorvik.GameOverListener"},
    {"type": "Zorvik.FinishLineCrossedListener", "fields": {"OnFinishLineCrossed": )" + Say("finish") + R"(}}]},
  {"name": "Start", "components": [{"type": "Zorvik.LevelStartAction"}]}]})";

class StateListenersTest : public ::testing::Test {
 protected:
  void Load(int storedLevel) {
    // The level is stored first, so that the scene is loaded and started with it.
    engine.Store().SetInt("LEVEL", storedLevel);
    scene = &engine.LoadScene("level", kScene);
    engine.Frames(1);  // the listeners that subscribe before their first frame
    manager = scene->Find("Game")->GetComponent<Zorvik::GameStateManager>();
    Probe::Journal().clear();
  }
  std::vector<std::string> Says() const {
    std::vector<std::string> says;
    for (const auto& e : Probe::Journal()) {
      // 8 is the length of "Log.Say:", which leaves just the text; the probe's other entries are
      // dropped.
      if (e.starts_with("Log.Say:")) says.push_back(e.substr(8));
    }
    return says;
  }
  const std::vector<nlohmann::ordered_json>& Analytics() {
    return engine.Engine().Sdks().GameAnalytics().Records();
  }
  testing_support::TestEngine engine{flow_testing::Register};
  platform::Scene* scene = nullptr;
  Zorvik::GameStateManager* manager = nullptr;
};

TEST_F(StateListenersTest, AWinReportsTheClearedLevelWithTheScoreAndAdvancesItOnce) {
  Load(7);
  Zorvik::ServiceContainer::Instance().GetSingle<Zorvik::ScoreService>()->SetScore(42);
  manager->SetState(GameState::WIN);
  EXPECT_EQ(engine.Store().GetInt("LEVEL", 0), 8);
  const auto& sent = Analytics().back();
  EXPECT_EQ(sent["status"], "Complete");
  // The report carries the level just cleared, padded to five digits, although the store already
  // holds the next one.
  EXPECT_EQ(sent["progression02"], "00007");
  EXPECT_EQ(sent["score"], 42);
  const std::size_t events = Analytics().size();
  // Leaving WIN is necessary, as setting the current phase again raises no event and the second
  // WIN would prove nothing.
  manager->SetState(GameState::PLAYING);
  manager->SetState(GameState::WIN);
  EXPECT_EQ(engine.Store().GetInt("LEVEL", 0), 8) << "a second WIN in the same scene does nothing more";
  EXPECT_EQ(Analytics().size(), events);
  EXPECT_EQ(Says(), (std::vector<std::string>{"win", "win"})) << "the phase listener reacts every time";
}

// A level edited by hand to the ends of the range: the top one stays, none wraps around.
TEST_F(StateListenersTest, AWinAtTheEndsOfTheLevelRangeNeverWraps) {
  // Adding 1 holds at the top: INT_MAX stays as it is, INT_MAX - 1 still moves up to it. Negative
  // levels are counted up like others, so -2 becomes -1.
  for (const auto& [stored, next] : {std::pair{INT_MAX, INT_MAX}, std::pair{INT_MAX - 1, INT_MAX},
                                     std::pair{INT_MIN, INT_MIN + 1}, std::pair{-2, -1}}) {
    // Loaded anew in each round, because the win listener advances the level once per scene.
    Load(stored);
    manager->SetState(GameState::WIN);
    EXPECT_EQ(engine.Store().GetInt("LEVEL", 0), next) << "stored " << stored;
  }
}

TEST_F(StateListenersTest, AWinOnAFreshStoreReportsLevelOneAndStoresTwo) {
  // Load() cannot be used here, since it writes a level. With the key absent the level counts as
  // 1.
  engine.Store().DeleteAll();
  scene = &engine.LoadScene("level", kScene);
  engine.Frames(1);
  scene->Find("Game")->GetComponent<Zorvik::GameStateManager>()->SetState(GameState::WIN);
  EXPECT_EQ(engine.Store().GetInt("LEVEL", 0), 2);
  EXPECT_EQ(Analytics().back()["progression02"], "00001");
}

TEST_F(StateListenersTest, AGameOverReportsAFailureAndKeepsTheLevel) {
  Load(5);
  manager->SetState(GameState::GAME_OVER);
  EXPECT_EQ(engine.Store().GetInt("LEVEL", 0), 5);
  EXPECT_EQ(Analytics().back()["status"], "Fail");
  EXPECT_EQ(Analytics().back()["progression02"], "00005");
  // Only a cleared level reports a score; after a failure the key is missing altogether, not zero.
  EXPECT_FALSE(Analytics().back().contains("score"));
}

TEST_F(StateListenersTest, TheFirstLevelStartSetsPlayingAndTheSecondReachesNoOne) {
  Load(1);
  auto* start = scene->Find("Start")->GetComponent<Zorvik::LevelStartAction>();
  start->Execute();
  EXPECT_EQ(manager->GetGameState(), GameState::PLAYING);
  // Moves away from PLAYING so that a second start, if it still reached a listener, would show as
  // a change of phase.
  manager->SetState(GameState::READY);
  start->Execute();
  EXPECT_EQ(manager->GetGameState(), GameState::READY);
  EXPECT_EQ(Says(), (std::vector<std::string>{"started"}));
}

TEST_F(StateListenersTest, ReadyIsRelayedOnlyAtTheChosenLevel) {
  // Level 2 is the counter-example: the phase is the same, but the listener's `level` field of 3
  // does not match.
  for (const auto& [level, expected] : {std::pair{2, std::vector<std::string>{}},
                                        std::pair{3, std::vector<std::string>{"ready at 3"}}}) {
    Load(level);
    manager->SetState(GameState::READY);
    EXPECT_EQ(Says(), expected) << "level " << level;
  }
}

TEST_F(StateListenersTest, RelaysWithoutListenersDoNothingAndListenersOfAGoneSceneAreNotCalled) {
  Load(1);
  // The relays keep their listeners in static events, so a temporary action object is enough to
  // fire them, and an event without subscribers has to be harmless.
  Zorvik::LevelUPAction{}.Execute();
  Zorvik::GameOverAction{}.Execute();
  EXPECT_FALSE(Zorvik::LevelUPAction::OnLevelUp().HasSubscribers());
  // Reload: the old scene's one-shot listeners are gone and must not be reached.
  engine.Engine().Scenes().Load("level");
  // Gives the new scene's listeners the first frame in which they subscribe.
  engine.Frames(1);
  Probe::Journal().clear();
  Zorvik::FinishLineCrossedAction{}.Execute();
  // One "finish" from two calls shows two things: the new listener reacts once, and the old
  // scene's listener is not called as well.
  Zorvik::FinishLineCrossedAction{}.Execute();
  EXPECT_EQ(Says(), (std::vector<std::string>{"finish"}));
  Zorvik::LevelStartAction{}.Execute();
  // Looked up through the active scene, since the fixture's `scene` and `manager` still refer to
  // the one that the reload replaced.
  EXPECT_EQ(engine.Engine().Scenes().ActiveScene()->Find("Game")->GetComponent<Zorvik::GameStateManager>()->GetGameState(),
            GameState::PLAYING);
}

}  // namespace
