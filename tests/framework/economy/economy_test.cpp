/*
 * Exercises score, currency and multiplier components in one scene and checks their effects in the
 * key-value store, the shared services and a probe's journal. The managers report changes through
 * events wired to the probe, which records the value it receives, as in "Log.Take15". Trigger
 * callbacks are called directly, so no physics step is needed. The last test reloads the scene to
 * see what survives a section.
 */
#include <gtest/gtest.h>

#include "economy_test_support.h"

#include <climits>

#include "framework/core/register_core.h"
#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/economy/currency_manager.h"
#include "framework/economy/multiplier.h"
#include "framework/economy/register_economy.h"
#include "framework/economy/score_manager.h"
#include "framework/flow/game_state_manager.h"
#include "framework/flow/register_flow.h"
#include "platform/data/register_platform.h"
#include "platform/physics/collider.h"
#include "platform/ui/widgets.h"
#include "support/probe.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

using testing_support::Probe;

// The data key is spelled "multipler" in both components and has to match the registered field
// name. Hero carries the Player tag and Rock does not, which is the difference the gate test
// relies on.
constexpr const char* kEconomyScene = R"({"name": "eco", "objects": [
  {"name": "Log", "components": [{"type": "Test.Probe"}]},
  {"name": "Game", "components": [{"type": "Zorvik.GameStateManager"},
    {"type": "Zorvik.ScoreManager", "fields": {"multipler": 3,
      "onChange": [{"target": "Log", "component": "Test.Probe", "method": "Take"}]}},
    {"type": "Zorvik.CurrencyManager", "fields": {
      "onChangeCurrency": [{"target": "Log", "component": "Test.Probe", "method": "Take"}]}},
    {"type": "Zorvik.AddScoreAction"}, {"type": "Zorvik.AddCurrencyAction"}, {"type": "Zorvik.CollectCurrencyAction"}]},
  {"name": "Gate", "components": [{"type": "Zorvik.Brimtok.Multiplier", "fields": {"multipler": 5, "winOnTouch": true,
      "multiplierText": "Gate/Label"}}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
  {"name": "Hero", "tag": "Player", "components": [{"type": "SphereCollider"}]},
  {"name": "Rock", "components": [{"type": "SphereCollider"}]}]})";

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = &engine.LoadScene("eco", kEconomyScene);
    engine.Frames(1);
    // Drops what loading and the first frame wrote, so the tests can compare the whole journal.
    Probe::Journal().clear();
  }
  template <class T>
  T& Get(const char* object) {
    return *scene->Find(object)->GetComponent<T>();
  }
  testing_support::TestEngine engine{economy_testing::Register};
  platform::Scene* scene = nullptr;
};

// Adding -5 changes nothing and raises no event, while adding 0 is accepted and reported. The
// total is 10 * 3 = 30.
TEST_F(EconomyTest, TheScoreTakesNoNegativeAddsAndItsTotalBecomesTheBestAtAWin) {
  auto& score = Get<ScoreManager>("Game");
  score.Add(-5);
  score.Add(0);
  Get<AddScoreAction>("Game").Add(10);
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Log.Take0", "Log.Take10"}));
  EXPECT_EQ(score.Total(), 30);
  // A stored best of 29 lies between the plain score of 10 and the total of 30, so it only rises
  // if the win submits the total.
  engine.Store().SetInt("BEST", 29);
  Get<GameStateManager>("Game").SetState(GameState::WIN);
  EXPECT_EQ(engine.Store().GetInt("BEST", 0), 30);
  // Destroying the manager zeroes the shared score but keeps the best.
  scene->DestroyImmediate(*scene->Find("Game"));
  EXPECT_EQ(ServiceContainer::Instance().GetSingle<ScoreService>()->Score(), 0);
  EXPECT_EQ(engine.Store().GetInt("BEST", 0), 30);
}

// The getter lifts 0 to 1, but Total multiplies by the raw value: 10 * 0 = 0.
TEST_F(EconomyTest, AZeroMultiplierReadsOneButMakesTheTotalZero) {
  auto& score = Get<ScoreManager>("Game");
  score.SetMultipler(0);
  score.Add(10);
  EXPECT_EQ(score.Multipler(), 1);
  EXPECT_EQ(score.Total(), 0);
}

TEST_F(EconomyTest, CurrencyAddsAreStoredSaturatingAndTold) {
  auto& currency = Get<CurrencyManager>("Game");
  engine.Store().SetInt("_CURRENCY_", 10);
  Get<AddCurrencyAction>("Game").Add(5);
  // Ignored without an event: the bank stays at 15 and the journal gets no entry for it.
  currency.Add(-5);
  EXPECT_EQ(engine.Store().GetInt("_CURRENCY_", 0), 15);
  // One below the limit, so adding 100 would overflow a plain int addition. The manager picks up
  // this direct store write on its next Add.
  engine.Store().SetInt("_CURRENCY_", INT_MAX - 1);
  currency.Add(100);
  EXPECT_EQ(currency.Current(), INT_MAX) << "the bank stops at the largest 32-bit value";
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Log.Take15", "Log.Take2147483647"}));
  auto& collect = Get<CollectCurrencyAction>("Game");
  collect.Add(10);
  // Unlike the bank, the section's coins accept a negative amount: 10 - 3 = 7.
  collect.Add(-3);
  EXPECT_EQ(ServiceContainer::Instance().GetSingleBySection<CoinService>()->Coins(), 7);
}

TEST_F(EconomyTest, TheMultiplierCommandStoresAndRaisesByOne) {
  auto command = ServiceContainer::Instance().GetCommandBySection<ChangeMultiplierCommand>();
  // Nothing is stored yet and a missing multiplier counts as 1, so the first run writes 2.
  command->Execute();
  EXPECT_EQ(engine.Store().GetInt("_Multiplier_", 0), 2);
  command->Execute();
  EXPECT_EQ(engine.Store().GetInt("_Multiplier_", 0), 3);
}

TEST_F(EconomyTest, OnlyThePlayerEnteringAZoneStoresItsMultiplierAndWins) {
  EXPECT_EQ(scene->Find("Gate/Label")->GetComponent<platform::Text>()->text, "5x");
  auto& gate = Get<Brimtok::Multiplier>("Gate");
  // Higher than the gate's 5, so the test can tell an overwrite from keeping the larger value.
  // Rock leaves the 9 alone.
  engine.Store().SetInt("_Multiplier_", 9);
  platform::ComponentCalls::OnTriggerEnter(gate, Get<platform::SphereCollider>("Rock"));
  EXPECT_EQ(engine.Store().GetInt("_Multiplier_", 0), 9);
  platform::ComponentCalls::OnTriggerEnter(gate, Get<platform::SphereCollider>("Hero"));
  EXPECT_EQ(engine.Store().GetInt("_Multiplier_", 0), 5) << "stored even though lower";
  EXPECT_EQ(Get<GameStateManager>("Game").GetGameState(), GameState::WIN);
}

TEST_F(EconomyTest, TheGatesSharedCommandOutlivesItsSection) {
  // The command is a static member shared by the gates. Holding a copy of the pointer lets the
  // test compare it after the reload.
  auto first = Brimtok::Multiplier::command;
  engine.Engine().Scenes().Load("eco");  // the section's commands are forgotten
  engine.Frames(1);
  // The reload replaced the scene, so the fixture's pointer must be renewed before Get is used
  // again.
  scene = engine.Engine().Scenes().ActiveScene();
  EXPECT_EQ(Brimtok::Multiplier::command, first);
  // The container makes a new command for the new section, while the gates keep the one they
  // already had.
  EXPECT_NE(ServiceContainer::Instance().GetCommandBySection<ChangeMultiplierCommand>(), first);
  platform::ComponentCalls::OnTriggerEnter(Get<Brimtok::Multiplier>("Gate"), Get<platform::SphereCollider>("Hero"));
  EXPECT_EQ(engine.Store().GetInt("_Multiplier_", 0), 5) << "the first command still works";
}

}  // namespace
}  // namespace Zorvik
