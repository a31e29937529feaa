#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Zorvik {

class CoinService;
class MultiplierService;

// The win window's claim: shows the level's reward (coins x multiplier) and, on a press,
// credits it to the player's coin bank delayToReload seconds later, in real time, then
// reloads the scene for the next level half a second after that.
class ClaimButton : public platform::Component {
 public:
  platform::Text* amount = nullptr;
  float delayToReload = 2.5f;
  platform::ListenerList<> onClaim;
  platform::Button* button = nullptr;
  std::shared_ptr<CoinService> coinService;
  std::shared_ptr<MultiplierService> multiplierService;

  // The reward as it stands now, saturating at the 32-bit limit.
  int Value() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnPress();
  void Credit();
  void Reload();
};

}  // namespace Zorvik
