/*
 * Follows a win reward from the open window to the bank: coins come from the section's
 * CoinService, the multiplier and the bank from the store, and a click on the button starts a
 * delayed credit followed by a scene reload. The tests step frames and watch the stored bank value
 * to see when the credit lands.
 */
#include <gtest/gtest.h>

#include "economy_test_support.h"

#include "framework/core/register_core.h"
#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/economy/claim_button.h"
#include "framework/economy/register_economy.h"
#include "framework/flow/register_flow.h"
#include "platform/data/register_platform.h"
#include "platform/ui/widgets.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/time/clock.h"

namespace Zorvik {
namespace {

// The claim sits in a window that opens later, as the win window does.
constexpr const char* kClaimScene = R"({"name": "claim", "objects": [
  {"name": "Game", "components": [{"type": "Zorvik.CurrencyManager"}, {"type": "Zorvik.SceneLoader"}]},
  {"name": "Win", "active": false, "children": [
    {"name": "Claim", "components": [{"type": "Button"}, {"type": "Zorvik.ClaimButton", "fields": {"amount": "Win/Claim/Amount"}}],
     "children": [{"name": "Amount", "components": [{"type": "Text"}]}]}]}]})";

class ClaimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = &engine.LoadScene("claim", kClaimScene);
    engine.Frames(1);
  }
  // Coins are set before the window is activated because the label is worked out on opening and
  // not refreshed afterwards.
  void Open(int coins) {
    ServiceContainer::Instance().GetSingleBySection<CoinService>()->SetCoins(coins);
    scene->Find("Win")->SetActive(true);
  }
  platform::Button& Button() { return *scene->Find("Win/Claim")->GetComponent<platform::Button>(); }
  std::string Label() { return scene->Find("Win/Claim/Amount")->GetComponent<platform::Text>()->text; }
  int Bank() { return engine.Store().GetInt("_CURRENCY_", 0); }
  // Real seconds until the bank changes.
  double SecondsUntilCredit(int before) {
    const double start = engine.Engine().GetClock().RealtimeSinceStartup();
    // The limit of 600 frames, ten seconds at 60 a second, ends the wait if no credit comes, so
    // the test fails instead of hanging. Realtime is used because game time may be stopped.
    for (int i = 0; i < 600 && Bank() == before; ++i) engine.Frames(1);
    return engine.Engine().GetClock().RealtimeSinceStartup() - start;
  }
  testing_support::TestEngine engine{economy_testing::Register};
  platform::Scene* scene = nullptr;
};

TEST_F(ClaimTest, ShowsCoinsTimesMultiplierAndCreditsItAfterTheDelayEvenWhenPaused) {
  engine.Store().SetInt("_Multiplier_", 3);
  engine.Store().SetInt("_CURRENCY_", 7);
  Open(100);
  EXPECT_EQ(Label(), "300");
  engine.Engine().GetClock().SetTimeScale(0);  // a paused game does not hold the claim back
  Button().Click();
  Button().Click();  // no longer interactive: nothing more
  EXPECT_FALSE(Button().interactable);
  // The tolerance of 0.02 s leaves room for one frame of about 0.017 s, as the credit can only
  // land on a frame.
  EXPECT_NEAR(SecondsUntilCredit(7), 2.5, 0.02);
  EXPECT_EQ(Bank(), 307);
  // 40 frames are about 0.67 s, enough to pass the half second before the reload. The scene is
  // then taken from ActiveScene, since the fixture's pointer still refers to the one that was
  // unloaded.
  for (int i = 0; i < 40; ++i) engine.Frames(1);
  EXPECT_FALSE(engine.Engine().Scenes().ActiveScene()->Find("Win")->ActiveSelf())
      << "reloaded half a second after the credit: the window is closed again";
  EXPECT_EQ(Bank(), 307) << "credited once";
}

TEST_F(ClaimTest, TheCreditCountsTheCoinsAsTheyStandThenAndSaturates) {
  Open(10);
  EXPECT_EQ(Label(), "10") << "no stored multiplier reads as 1";
  Button().Click();
  // Changed between click and credit: the bank receives 20 * 1, not the 10 on the label.
  ServiceContainer::Instance().GetSingleBySection<CoinService>()->SetCoins(20);
  SecondsUntilCredit(0);
  EXPECT_EQ(Bank(), 20);
  EXPECT_EQ(Label(), "10") << "the label keeps the value from when it opened";

  // 5,000,000 * 1000 is 5,000,000,000, beyond a 32-bit int, so Value stops at the maximum. No
  // frame runs after the credit, so the reload has not happened yet and scene is still valid.
  engine.Store().SetInt("_Multiplier_", 1000);
  ServiceContainer::Instance().GetSingleBySection<CoinService>()->SetCoins(5000000);
  EXPECT_EQ(scene->Find("Win/Claim")->GetComponent<ClaimButton>()->Value(), 2147483647);
}

}  // namespace
}  // namespace Zorvik
