#include "game/runner/run_reward_view.h"

#include <string>

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "platform/ui/widgets.h"

namespace Zorvik::Quillop {

void RunRewardView::Awake() {
  ServiceContainer& container = ServiceContainer::Instance();
  coins_ = container.GetSingleBySection<CoinService>();
  multiplier_ = container.GetSingleBySection<MultiplierService>();
}

void RunRewardView::Update() {
  const int coins = coins_->Coins();
  const int multiplier = multiplier_->Multiplier();
  if (coins == shownCoins_ && multiplier == shownMultiplier_) return;
  shownCoins_ = coins;
  shownMultiplier_ = multiplier;
  if (coinsText) coinsText->text = std::to_string(coins);
  if (madeText) madeText->text = std::to_string(coins) + " coins \u00d7 " + std::to_string(multiplier);
}

}  // namespace Zorvik::Quillop
