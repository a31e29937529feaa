#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/data_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {

class LevelService;

// Which scenery set shows, which follows, and how far into its run the player is.
struct ScenarioChangeEventArgs {
  const std::string currentIcon;
  const std::string nextIcon;
  const int index;  // 1 to levelBetweenScenarios
  const int levelBetweenScenarios;
};

using ScenarioChangeEvent = platform::ListenerList<ScenarioChangeEventArgs>;

// Shows one of several authored scenery sets, each for a run of consecutive levels.
class ScenarioManager : public platform::Component {
 public:
  struct ScenarioSet {
    platform::GameObject* scenario = nullptr;
    std::string icon;  // a picture's name
  };

  int levelBetweenScenarios = 1;
  std::vector<ScenarioSet> scenarioSets;
  ScenarioChangeEvent onShowScenario;
  std::vector<ScenarioSet> scenarios;

 protected:
  void OnEnable() override;

 private:
  void Expand();
};

constexpr auto DataFields(ScenarioManager::ScenarioSet*) {
  return std::tuple{platform::DataField{"scenario", &ScenarioManager::ScenarioSet::scenario},
                    platform::DataField{"icon", &ScenarioManager::ScenarioSet::icon}};
}

}  // namespace Zorvik
