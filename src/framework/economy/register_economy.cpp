#include "framework/economy/register_economy.h"

#include "framework/economy/claim_button.h"
#include "framework/economy/currency_manager.h"
#include "framework/economy/multiplier.h"
#include "framework/economy/score_manager.h"
#include "platform/data/registration.h"
#include "platform/ui/widgets.h"

namespace Zorvik {

void RegisterEconomyTypes(platform::TypeRegistry& registry) {
  using platform::RegisterComponent;
  RegisterComponent<ScoreManager>(registry)
      .Field("onChange", &ScoreManager::onChange)
      .Field("multipler", &ScoreManager::multipler)
      .Method<&ScoreManager::Add>("Add");
  RegisterComponent<CurrencyManager>(registry)
      .Field("onChangeCurrency", &CurrencyManager::onChangeCurrency)
      .Method<&CurrencyManager::Add>("Add");
  RegisterComponent<AddScoreAction>(registry).Method<&AddScoreAction::Add>("Add");
  RegisterComponent<AddCurrencyAction>(registry).Method<&AddCurrencyAction::Add>("Add");
  RegisterComponent<CollectCurrencyAction>(registry).Method<&CollectCurrencyAction::Add>("Add");
  RegisterComponent<ClaimButton>(registry)
      .Field("amount", &ClaimButton::amount)
      .Field("delayToReload", &ClaimButton::delayToReload)
      .Field("onClaim", &ClaimButton::onClaim);
  RegisterComponent<Brimtok::Multiplier>(registry)
      .Field("multipler", &Brimtok::Multiplier::multipler)
      .Field("multiplierText", &Brimtok::Multiplier::multiplierText)
      .Field("winOnTouch", &Brimtok::Multiplier::winOnTouch);
}

}  // namespace Zorvik
