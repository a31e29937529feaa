#include "game/runner/run_reward_view.h"

#include <gtest/gtest.h>

#include "app/register_types.h"
#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "platform/ui/widgets.h"
#include "support/test_engine.h"

namespace Zorvik::Quillop {
namespace {

// The shipped runner: the HUD counts the coins of the run as they are picked up, and the win
// window tells how the claim is made of them and the multiplier.
TEST(RunRewardView, TheHudCountsTheRunsCoinsAndTheWinWindowSaysHowTheClaimIsMade) {
  testing_support::TestEngine engine{quillop::app::RegisterAllTypes, 1, QUILLOP_SOURCE_ASSETS};
  platform::Scene& scene = engine.Engine().Scenes().Load("runner");
  engine.Frames(1);
  const auto text = [&](const char* path) { return scene.Find(path)->GetComponent<platform::Text>()->text; };
  EXPECT_EQ(text("Canvas/HUD/Run Coins/Value"), "0");
  ServiceContainer& container = ServiceContainer::Instance();
  container.GetSingleBySection<CoinService>()->SetCoins(40);
  engine.Frames(1);
  EXPECT_EQ(text("Canvas/HUD/Run Coins/Value"), "40");
  container.GetSingleBySection<MultiplierService>()->SetMultiplier(3);
  engine.Frames(1);
  EXPECT_EQ(text("Canvas/Windows/Win Window/Banner/Made"), "40 coins \u00d7 3");
  EXPECT_EQ(text("Canvas/Windows/Win Window/Claim Button/Label"), "Claim");
}

}  // namespace
}  // namespace Zorvik::Quillop
