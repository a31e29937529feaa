/*
 * Exercises the manager that holds the current game phase and tells its listeners when it changes.
 * Two watchers on one event record both the phase they are handed and the phase the manager
 * reports at that moment, which exposes the order of delivery when a listener changes the phase
 * again. The action that sets a phase from scene data is tested with and without a manager to act
 * on.
 */
#include "framework/flow/game_state_manager.h"

#include <gtest/gtest.h>

#include "flow_test_support.h"
#include "framework/core/service_container.h"

namespace {

using Zorvik::GameState;
using Zorvik::GameStateManager;

// Logs entries of the form "given/current", so "WIN/GAME_OVER" means that WIN was delivered after
// the manager had already moved on. `manager` must be set before the first event.
struct Watcher {
  GameStateManager* manager = nullptr;
  std::vector<std::string> seen;
  bool interrupt = false;
  void OnState(GameState s) {
    seen.push_back(std::string(platform::EnumName(s)) + "/" + std::string(platform::EnumName(manager->GetGameState())));
    // Reacts to WIN alone, so the nested GAME_OVER round does not set off another one.
    if (interrupt && s == GameState::WIN) manager->SetState(GameState::GAME_OVER);
  }
};

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = &engine.LoadScene("g", R"({"name": "g", "objects": [
      {"name": "Game", "components": [{"type": "Zorvik.GameStateManager"}]},
      {"name": "Pause", "components": [{"type": "Zorvik.ChangeGameStateAction", "fields": {"state": "PAUSED"}}]}]})");
    manager = scene->Find("Game")->GetComponent<GameStateManager>();
    // Set before the listeners are added; the order of adding also decides that `first` is called
    // before `second`.
    first.manager = second.manager = manager;
    manager->onChangeGameState.AddListener<&Watcher::OnState>(first);
    manager->onChangeGameState.AddListener<&Watcher::OnState>(second);
  }
  testing_support::TestEngine engine{flow_testing::Register};
  platform::Scene* scene = nullptr;
  GameStateManager* manager = nullptr;
  Watcher first, second;
};

TEST_F(GameStateTest, ARepeatOfTheCurrentPhaseRaisesNothing) {
  EXPECT_EQ(manager->GetGameState(), GameState::LOADING);
  manager->SetState(GameState::LOADING);
  manager->SetState(GameState::READY);
  manager->SetState(GameState::READY);
  // Three calls lead to one event: LOADING is already the starting phase, and the second READY
  // changes nothing.
  EXPECT_EQ(first.seen, (std::vector<std::string>{"READY/READY"}));
}

TEST_F(GameStateTest, ANestedChangeReachesEveryoneAtOnceAndTheRestStillGetTheOuterPhase) {
  first.interrupt = true;
  manager->SetState(GameState::WIN);
  // first sees WIN, sets GAME_OVER: the nested round runs at once (first, second), then the
  // outer round goes on to second with WIN while the manager already reads GAME_OVER.
  EXPECT_EQ(first.seen, (std::vector<std::string>{"WIN/WIN", "GAME_OVER/GAME_OVER"}));
  // A listener therefore cannot take the phase it is handed for the current one: the last call
  // `second` gets is WIN, though the game is over.
  EXPECT_EQ(second.seen, (std::vector<std::string>{"GAME_OVER/GAME_OVER", "WIN/GAME_OVER"}));
  EXPECT_EQ(manager->GetGameState(), GameState::GAME_OVER);
}

TEST_F(GameStateTest, PausedIsReachedThroughTheActionFromSceneData) {
  scene->Find("Pause")->GetComponent<Zorvik::ChangeGameStateAction>()->Execute();
  EXPECT_EQ(manager->GetGameState(), GameState::PAUSED);
}

TEST(ChangeGameStateAction, WithoutAManagerDoesNothing) {
  testing_support::TestEngine engine{flow_testing::Register};
  platform::Scene& scene = engine.LoadScene("n", R"({"name": "n", "objects": [
      {"name": "Win", "components": [{"type": "Zorvik.ChangeGameStateAction", "fields": {"state": "WIN"}}]}]})");
  // Has to run before the manager is added, because it is this lookup whose empty answer the
  // second Execute meets.
  scene.Find("Win")->GetComponent<Zorvik::ChangeGameStateAction>()->Execute();
  // A manager added later in the same section is not found: the empty answer is kept.
  auto& manager = scene.Find("Win")->AddComponent<GameStateManager>();
  scene.Find("Win")->GetComponent<Zorvik::ChangeGameStateAction>()->Execute();
  EXPECT_EQ(manager.GetGameState(), GameState::LOADING);
}

}  // namespace
