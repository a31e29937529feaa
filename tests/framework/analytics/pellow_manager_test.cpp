/*
 * Checks which calls a publisher SDK receives as the game state changes, and how its no-connection
 * popup reports back. A scene loaded from JSON holds a state manager and the component under test,
 * which subscribes to it. The tests then set states and compare the SDK's recorded calls, in
 * order, with the expected JSON. The level in those calls comes from the "LEVEL" key of the
 * key-value store.
 */
#include "framework/analytics/pellow_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/analytics/register_analytics.h"
#include "framework/flow/game_state_manager.h"
#include "framework/flow/register_flow.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/sdk_layers.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

using Json = nlohmann::ordered_json;
using Records = std::vector<Json>;

// Both sets are needed, because the scene below names a component from each.
void RegisterTypes(platform::TypeRegistry& registry) {
  RegisterFlowTypes(registry);
  RegisterAnalyticsTypes(registry);
}

constexpr const char* kPellowScene = R"({"name": "show", "objects": [{"name": "Game", "components": [
    {"type": "Zorvik.GameStateManager"}, {"type": "Zorvik.PellowManager"}]}]})";

// A scene whose publisher manager has subscribed; records are what the SDK got since.
class PellowManagerTest : public ::testing::Test {
 protected:
  PellowManagerTest() {
    // Stored before the scene loads, so level 7 is in place however early the manager reads it.
    engine.Store().SetInt("LEVEL", 7);
    scene = &engine.LoadScene("show", kPellowScene);
    states = scene->FindObjectOfType<GameStateManager>();
    manager = scene->FindObjectOfType<PellowManager>();
  }
  platform::PublisherSdk& Sdk() { return engine.Engine().Sdks().Publisher(); }
  Records Sent() { return Sdk().Records(); }

  testing_support::TestEngine engine{RegisterTypes};
  // These raw pointers refer to objects of the loaded scene. Another LoadScene replaces that
  // scene, so a test that reloads looks the state manager up again.
  platform::Scene* scene = nullptr;
  GameStateManager* states = nullptr;
  PellowManager* manager = nullptr;
};

// An ordered_json compares its members in sequence, so the key order in these helpers must match
// the order in which the SDK records them.
Json Override(int level) { return {{"call", "OverrideLevel"}, {"level", level}}; }
Json Start(int stage) { return {{"call", "StartStage"}, {"stage", stage}}; }
// SetState carries a state and nothing else, so the size of 1 and the score of -1 are values the
// manager has to fill in by itself.
Json Complete(int stage) { return {{"call", "CompleteStage"}, {"levelSize", 1}, {"score", -1}, {"stage", stage}}; }
Json Fail(int stage) { return {{"call", "FailStage"}, {"score", -1}, {"stage", stage}}; }

struct StatesCase {
  const char* name;
  std::vector<GameState> states;
  Records sent;
};
void PrintTo(const StatesCase& c, std::ostream* os) { *os << c.name; }

class PublisherCalls : public PellowManagerTest, public ::testing::WithParamInterface<StatesCase> {};

TEST_P(PublisherCalls, FollowTheGameStates) {
  // The whole sequence is set before the records are read, so the comparison also shows that
  // states in between, such as PLAYING, add nothing.
  for (GameState state : GetParam().states) states->SetState(state);
  EXPECT_EQ(Sent(), GetParam().sent);
}

// In GameOverFails, for example, READY gives OverrideLevel 7 and then StartStage 7, PLAYING gives
// nothing, and GAME_OVER gives FailStage 7.
INSTANTIATE_TEST_SUITE_P(
    States, PublisherCalls,
    ::testing::Values(
        StatesCase{"OtherStatesSendNothing", {GameState::PLAYING, GameState::PAUSED, GameState::LOADING}, {}},
        StatesCase{"ReadyOverridesThenStarts", {GameState::READY}, {Override(7), Start(7)}},
        StatesCase{"WinCompletesWithTheDefaults",
                   {GameState::READY, GameState::PLAYING, GameState::WIN},
                   {Override(7), Start(7), Complete(7)}},
        StatesCase{"GameOverFails",
                   {GameState::READY, GameState::PLAYING, GameState::GAME_OVER},
                   {Override(7), Start(7), Fail(7)}},
        StatesCase{"ReadyTwiceSendsBothTwice",
                   {GameState::READY, GameState::PLAYING, GameState::READY},
                   {Override(7), Start(7), Override(7), Start(7)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PellowManagerTest, TheLevelIsTheOneStoredWhenReadyIsEntered) {
  // Overwrites the fixture's 7 after the manager has been loaded, so a level remembered from
  // loading would show up as 7 instead of 12.
  engine.Store().SetInt("LEVEL", 12);
  states->SetState(GameState::READY);
  EXPECT_EQ(Sent(), (Records{Override(12), Start(12)}));
}

TEST_F(PellowManagerTest, AReloadedSceneSubscribesAfreshAndTheOldOneSendsNothing) {
  engine.LoadScene("show", kPellowScene);
  auto* fresh = engine.Engine().Scenes().FindObjectOfType<GameStateManager>();
  ASSERT_NE(fresh, nullptr);
  fresh->SetState(GameState::READY);
  EXPECT_EQ(Sent(), (Records{Override(7), Start(7)})) << "one subscription, not two";
}

TEST_F(PellowManagerTest, TheNoConnectionBannerCallsBackOnceWhenClosed) {
  int closes = 0;
  manager->ShowNoConnectionBanner([&] { ++closes; });
  EXPECT_EQ(Sent(), (Records{Json{{"call", "ShowNoConnectionPopup"}}})) << "no body-text override";
  EXPECT_EQ(closes, 0);
  // Closed twice on purpose: the second close must find no callback left, so the counter stays at
  // 1.
  Sdk().ClosePopup();
  Sdk().ClosePopup();
  EXPECT_EQ(closes, 1);
}

TEST_F(PellowManagerTest, WithoutAStartedSdkTheBannerShowsNothingAndNeverCallsBack) {
  Sdk().SimulateNotStarted(true);
  int closes = 0;
  manager->ShowNoConnectionBanner([&] { ++closes; });
  Sdk().ClosePopup();
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST(PellowManager, ASceneWithoutAGameStateManagerIsAnErrorNamingTheObject) {
  testing_support::TestEngine engine{RegisterTypes};
  try {
    // The load itself has to throw, so the manager must look for its state manager while the scene
    // is being loaded, not at the first state change.
    engine.LoadScene("lonely", R"({"name": "lonely", "objects": [{"name": "Publisher", "components": [
        {"type": "Zorvik.PellowManager"}]}]})");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Publisher"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Zorvik
