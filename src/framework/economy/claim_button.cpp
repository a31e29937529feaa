/*
 * Pays out the level's coins times the multiplier when a button is pressed, then reloads the
 * scene. Awake fetches the button and services, and OnEnable shows the amount. A press starts a
 * chain of delayed calls: OnPress schedules Credit, which pays and schedules Reload.
 */
#include "framework/economy/claim_button.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/economy/currency_manager.h"
#include "framework/economy/saturating.h"
#include "framework/flow/scene_reloader.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets.h"
#include "platform/app/play_log.h"
#include "platform/tween/tween_engine.h"

namespace Zorvik {

namespace {
// The pause between crediting and reloading, separate from delayToReload, which runs before the
// credit.
constexpr float kReloadAfterCredit = 0.5f;
}  // namespace

// For example, 20 coins at multiplier 3 give 60; a product too large for an int saturates.
int ClaimButton::Value() const { return SaturatingMultiply(coinService->Coins(), multiplierService->Multiplier()); }

void ClaimButton::Awake() {
  button = GetGameObject().GetComponent<platform::Button>();
  if (!button) throw std::runtime_error("ClaimButton on \"" + GetGameObject().Path() + "\" needs a Button");
  ServiceContainer& container = ServiceContainer::Instance();
  coinService = container.GetSingleBySection<CoinService>();
  multiplierService = container.GetSingleBySection<MultiplierService>();
  button->onClick.AddListener<&ClaimButton::OnPress>(*this);
}

// Both the label and the coin service, which Awake sets, must be present before the amount can be
// shown.
void ClaimButton::OnEnable() {
  if (amount && coinService) amount->text = std::to_string(Value());
}

void ClaimButton::OnPress() {
  // Disabled first, so that a second press cannot schedule a second credit.
  button->interactable = false;
  platform::Engine::Current()
      .Tweens()
      .DelayedCall(delayToReload, platform::Delegate<void()>::Bind<&ClaimButton::Credit>(*this), true)
      .SetTarget(*this);
  // Listeners run at the press, before the reward reaches the bank.
  onClaim.Invoke();
}

void ClaimButton::Credit() {
  // Computed now rather than at the press, so coin or multiplier changes made during the delay
  // count.
  const int reward = Value();
  if (auto* currency = ServiceContainer::Instance().GetFromScene<CurrencyManager>()) currency->Add(reward);
  platform::Engine& engine = platform::Engine::Current();
  if (platform::PlayLog& log = engine.Log(); log.Enabled()) {
    log.Write("claim", {{"reward", reward}, {"bank", ServiceContainer::Instance().GetSingle<CurrencyService>()->Current()}});
  }
  engine.Tweens()
      .DelayedCall(kReloadAfterCredit, platform::Delegate<void()>::Bind<&ClaimButton::Reload>(*this), true)
      .SetTarget(*this);
}

void ClaimButton::Reload() {
  if (auto* loader = ServiceContainer::Instance().GetFromScene<SceneLoader>()) loader->Reload();
}

}  // namespace Zorvik
