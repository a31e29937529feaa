#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace platform {
class Text;
}  // namespace platform

namespace Zorvik {
class CoinService;
class MultiplierService;
}  // namespace Zorvik

namespace Zorvik::Quillop {

// What a run has earned so far: the coins picked up, on the HUD while running, and how the
// claim is made of them ("40 coins x 3"), on the win window. The texts change only when the
// figures do.
class RunRewardView : public platform::Component {
 public:
  platform::Text* coinsText = nullptr;  // the coins picked up in this run
  platform::Text* madeText = nullptr;   // how the claim is made

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<CoinService> coins_;
  std::shared_ptr<MultiplierService> multiplier_;
  int shownCoins_ = -1;
  int shownMultiplier_ = -1;
};

}  // namespace Zorvik::Quillop
