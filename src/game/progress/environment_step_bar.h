#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace Zorvik {
class LevelService;
class StepItem;
}  // namespace Zorvik

namespace Zorvik::Quillop {

// The player's progress through the current group of levels: one lit step per level played
// in the group, and the group's picture, from the stored level.
class EnvironmentStepBar final : public platform::Component {
 public:
  int maxLevel = 30;
  std::vector<StepItem*> stepItems;
  platform::GameObject* iconImageContainer = nullptr;
  platform::Image* iconContainer = nullptr;
  std::vector<std::string> icons;
  std::shared_ptr<LevelService> levelService;

  EnvironmentStepBar();
  // Lights the first `amount` steps, lit or not.
  void Active(int amount);

 protected:
  void Start() override;
};

}  // namespace Zorvik::Quillop
