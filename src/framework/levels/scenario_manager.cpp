/*
 * Maps the stored level number to a scenery set, switches that set on and tells the listeners what
 * comes next. Expand first repeats each set once per level of its run, so a plain remainder finds
 * the set and the sequence starts over after the last.
 */
#include "framework/levels/scenario_manager.h"

#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

namespace {

// The remainder in [0, divisor), also for the levels below 1 a bad store may hold.
int Wrap(long long value, int divisor) {
  // The C++ remainder keeps the sign of the value: -1 % 6 is -1, which becomes 5.
  const long long r = value % divisor;
  return static_cast<int>(r < 0 ? r + divisor : r);
}

}  // namespace

void ScenarioManager::OnEnable() {
  if (scenarioSets.empty() || levelBetweenScenarios < 1) {
    throw std::runtime_error("ScenarioManager on \"" + GetGameObject().Path() +
                             "\" needs at least one scenario set and levelBetweenScenarios of at least 1");
  }
  Expand();
  const long long level = ServiceContainer::Instance().GetSingle<LevelService>()->CurrentLevel();
  const int count = static_cast<int>(scenarios.size());
  // Levels count from 1. Two sets with runs of 3 make six entries, so level 5 gives index 4, in
  // the second set.
  const int current = Wrap(level - 1, count);
  platform::GameObject* shown = scenarios[static_cast<std::size_t>(current)].scenario;
  if (!shown) throw std::runtime_error("ScenarioManager on \"" + GetGameObject().Path() + "\": a scenario set has no scenario");
  shown->SetActive(true);

  // A full run ahead is always the following set: 4 + 3 wraps to 1, back in the first.
  const int next = Wrap(static_cast<long long>(current) + levelBetweenScenarios, count);
  // Level 5 is the second level of its run of 3.
  const int inRun = Wrap(level - 1, levelBetweenScenarios) + 1;
  onShowScenario.Invoke(ScenarioChangeEventArgs{scenarios[static_cast<std::size_t>(current)].icon,
                                                scenarios[static_cast<std::size_t>(next)].icon, inRun,
                                                levelBetweenScenarios});
}

void ScenarioManager::Expand() {
  // Runs on each enable, so old entries must go first or the list would grow.
  scenarios.clear();
  scenarios.reserve(scenarioSets.size() * static_cast<std::size_t>(levelBetweenScenarios));
  for (const ScenarioSet& set : scenarioSets) scenarios.insert(scenarios.end(), static_cast<std::size_t>(levelBetweenScenarios), set);
}

}  // namespace Zorvik
