#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/core/service_attribute.h"
#include "platform/app/engine.h"
#include "platform/data/asset_database.h"

namespace Zorvik {

// The level the player plays next and the tutorial flag, both in the store; and the runner
// level recipes, loaded once from the resource folder "Levels".
class LevelService : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};
  static constexpr const char* Key = "LEVEL";
  static constexpr const char* TutorialKey = "TUTURIAL";

  int CurrentLevel() const;
  void SetCurrentLevel(int level);
  bool DidTutorial() const;
  void SetDidTutorial(bool done);

  // Every data asset of type T under Resources/Levels, loaded on the first call and kept;
  // later calls return the same array. None when the kept array was loaded for another type.
  template <class T>
  std::shared_ptr<const std::vector<std::shared_ptr<T>>> GetLevelsRecipes() {
    if (!levels) {
      auto loaded = std::make_shared<const std::vector<std::shared_ptr<T>>>(
          platform::Engine::Current().Assets().LoadAll<T>("Resources/Levels"));
      levels = loaded;
      levelsType = std::type_index(typeid(T));
    }
    if (levelsType != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<const std::vector<std::shared_ptr<T>>>(levels);
  }

 private:
  std::shared_ptr<const void> levels;
  std::type_index levelsType{typeid(void)};
};

}  // namespace Zorvik
