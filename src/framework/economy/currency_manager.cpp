/*
 * Carries coin, score and multiplier changes from scene events to the services and managers that
 * hold them. The add actions look up their target in Start and pass values on, while the
 * multiplier command stores first and notifies its subscribers afterwards.
 */
#include "framework/economy/currency_manager.h"

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/economy/saturating.h"
#include "framework/economy/score_manager.h"

namespace Zorvik {

int CurrencyManager::Current() const { return ServiceContainer::Instance().GetSingle<CurrencyService>()->Current(); }

void CurrencyManager::Add(int value) {
  if (value < 0) return;
  // Falls back to the container when Add runs before Awake has filled the field.
  auto service = currencyService ? currencyService : ServiceContainer::Instance().GetSingle<CurrencyService>();
  service->Add(value);
  // The balance is read back from the service, so listeners hear what was stored, not a sum worked
  // out here.
  onChangeCurrency.Invoke(service->Current());
}

void CurrencyManager::Awake() { currencyService = ServiceContainer::Instance().GetSingle<CurrencyService>(); }

void AddScoreAction::Start() { scoreManager = ServiceContainer::Instance().GetFromScene<ScoreManager>(); }

void AddScoreAction::Add(int value) {
  // Without a live manager the value is dropped silently.
  if (ScoreManager* manager = scoreManager.Get()) manager->Add(value);
}

void AddCurrencyAction::Start() { currencySystem = ServiceContainer::Instance().GetFromScene<CurrencyManager>(); }

void AddCurrencyAction::Add(int value) {
  if (CurrencyManager* manager = currencySystem.Get()) manager->Add(value);
}

void CollectCurrencyAction::Start() {
  currencySystem = ServiceContainer::Instance().GetSingleBySection<CoinService>();
}

void CollectCurrencyAction::Add(int value) {
  if (!currencySystem) currencySystem = ServiceContainer::Instance().GetSingleBySection<CoinService>();
  // A negative value lowers the count: 10 coins and -3 store 7.
  currencySystem->SetCoins(SaturatingAdd(currencySystem->Coins(), value));
}

ChangeMultiplierCommand::ChangeMultiplierCommand()
    : multiplierService(ServiceContainer::Instance().GetSingleBySection<MultiplierService>()) {}

void ChangeMultiplierCommand::Execute(int multiplier) {
  // Stored before the base call, so a subscriber that reads the service already finds the new
  // multiplier.
  multiplierService->SetMultiplier(multiplier);
  CommandWithData<int>::Execute(multiplier);
}

// Raised in one step of the store rather than read here and stored through
// Execute(multiplier), which another copy of the game could overtake in between.
void ChangeMultiplierCommand::Execute() {
  // The base version is named explicitly; the override would store the raised value a second time.
  CommandWithData<int>::Execute(multiplierService->Raise());
  CommandWithData<int>::Execute();
}

}  // namespace Zorvik
