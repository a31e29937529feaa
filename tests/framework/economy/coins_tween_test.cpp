/*
 * Plays the coin burst and counts visible clones at chosen frames, then checks that the last coin
 * ends on the bank. Frame counts add up from the call to Play, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "economy_test_support.h"
#include "framework/economy/coins_tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/data/asset_database.h"

namespace Zorvik {
namespace {

class CoinsTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The coin is a template asset, written before the scene loads because the CoinsTween in it
    // refers to this path.
    engine.Assets().Write("templates/coin.json", R"({"template": {"name": "Coin", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [30, 30]}}, {"type": "Image", "fields": {"color": "#ffd23f"}}]}})");
    scene = &engine.LoadScene("coins", R"({"name": "coins", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bank", "components": [{"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-60, -30]}}]},
        {"name": "Burst", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Zorvik.CoinsTween", "fields": {"coin": "templates/coin", "endPoint": "Canvas/Bank"}}]}]}]})");
    engine.Frames(1);
    burst = scene->Find("Canvas/Burst");
  }
  int Shown() const {
    int shown = 0;
    // Adds each child's active flag as 0 or 1. Hidden clones stay in the child list, so its size
    // alone does not tell how many show.
    for (const auto& child : burst->Children()) shown += child->ActiveSelf();
    return shown;
  }
  testing_support::TestEngine engine{economy_testing::Register};
  platform::Scene* scene = nullptr;
  platform::GameObject* burst = nullptr;
};

TEST_F(CoinsTweenTest, CoinsBurstOneByOneThenFlyToTheBankAndHide) {
  // All ten clones are made at once and hidden; each appears when its own burst starts.
  burst->GetComponent<CoinsTween>()->Play(platform::Vec3{270, 480, 0});
  EXPECT_EQ(burst->Children().size(), 10u);
  EXPECT_EQ(Shown(), 0);
  engine.Frames(53);  // 0.88 s: coins 0 to 8 have started their burst
  EXPECT_EQ(Shown(), 9);
  engine.Frames(2);   // 0.92 s: coin 9 too
  EXPECT_EQ(Shown(), 10);
  // 53 + 2 + 99 = 154 frames, or 2.57 s.
  engine.Frames(99);  // 2.57 s: the last coin is still in flight
  EXPECT_EQ(Shown(), 1);
  // The bank hangs from the canvas's upper-right corner. CanvasPivot gives both rectangles in
  // canvas coordinates, so they can be compared whatever their anchors.
  const platform::Vec2 bank = scene->Find("Canvas/Bank")->GetComponent<platform::RectTransform>()->CanvasPivot();
  engine.Frames(3);   // 2.62 s: all hidden, at the bank
  EXPECT_EQ(Shown(), 0);
  const auto* last = burst->Children().back()->GetComponent<platform::RectTransform>();
  EXPECT_NEAR(last->CanvasPivot().x, bank.x, 0.5f);
  EXPECT_NEAR(last->CanvasPivot().y, bank.y, 0.5f);
}

TEST_F(CoinsTweenTest, NoCoinsCloneNothing) {
  auto* tween = burst->GetComponent<CoinsTween>();
  // Play reads amount when called, so it is set beforehand.
  tween->amount = 0;
  tween->Play(platform::Vec3{0, 0, 0});
  EXPECT_TRUE(burst->Children().empty());
}

}  // namespace
}  // namespace Zorvik
