#include "game/progress/environment_step_bar.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "framework/economy/step_bar.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets.h"

namespace Zorvik::Quillop {

EnvironmentStepBar::EnvironmentStepBar() : levelService(ServiceContainer::Instance().GetInstance<LevelService>()) {}

void EnvironmentStepBar::Active(int amount) {
  for (int i = 0; i < amount; ++i) stepItems.at(static_cast<std::size_t>(i))->Active();
}

void EnvironmentStepBar::Start() {
  const int level = levelService->CurrentLevel();
  if (level > maxLevel) {
    GetGameObject().SetActive(false);
    return;
  }
  if (stepItems.empty()) throw std::runtime_error("EnvironmentStepBar on \"" + GetGameObject().Path() + "\" has no steps");
  const long long n = static_cast<long long>(stepItems.size());
  // A stored level below 1 (written by hand) still gives a step count inside the bar.
  const long long lit = ((static_cast<long long>(level) - 1) % n + n) % n;
  Active(static_cast<int>(lit));
  const int again = levelService->CurrentLevel();
  if (static_cast<long long>(again) + 1 >= maxLevel) {
    if (iconImageContainer) iconImageContainer->SetActive(false);
    return;
  }
  if (!icons.empty()) {
    // Levels below 1 (written by hand) count as the first group.
    const long long group = std::max(0LL, (static_cast<long long>(again) - 1) / n);
    if (group >= static_cast<long long>(icons.size())) {
      throw std::out_of_range("EnvironmentStepBar has no picture for level " + std::to_string(again) + "'s group");
    }
    if (iconContainer) iconContainer->sprite = icons[static_cast<std::size_t>(group)];
  } else if (iconContainer) {
    iconContainer->GetGameObject().SetActive(false);
  }
}

}  // namespace Zorvik::Quillop
