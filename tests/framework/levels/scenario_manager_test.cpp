/*
 * Builds small scenes around a ScenarioManager and checks which scenery object it activates for a
 * stored level and what it reports through onShowScenario. Load makes a scene from JSON and
 * attaches the log to the manager, and ShowAt then stores a level and switches the manager's
 * object on, which is the moment the manager acts. Load has to come first, because ShowAt and
 * Shown go through the scene pointer it sets.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "framework/levels/scenario_manager.h"
#include "levels_test_support.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

using Told = std::tuple<std::string, std::string, int, int>;

struct ShowLog {
  void Take(ScenarioChangeEventArgs args) {
    told.emplace_back(args.currentIcon, args.nextIcon, args.index, args.levelBetweenScenarios);
  }
  std::vector<Told> told;
};

// All three objects start inactive, so nothing is shown during loading and the listener can be
// attached before the manager first runs.
std::string SceneWith(const std::string& fields) {
  return R"({"objects": [
    {"name": "Desert", "active": false}, {"name": "Forest", "active": false},
    {"name": "Scenery", "active": false, "components": [{"type": "Zorvik.ScenarioManager", "fields": )" +
         fields + "}]}]}";
}

class ScenarioManagerTest : public levels_testing::LevelsTest {
 public:
  // Enables the manager for a stored level, with both sets hidden first; what it told.
  Told ShowAt(int level) {
    // The manager's object must be off before it is switched on below, or there would be no change
    // to react to.
    for (const char* name : {"Scenery", "Desert", "Forest"}) scene->Find(name)->SetActive(false);
    engine.Store().SetInt("LEVEL", level);
    log.told.clear();
    scene->Find("Scenery")->SetActive(true);
    // One enable must tell exactly once; the fallback on the next line keeps an empty log from
    // reaching back().
    EXPECT_EQ(log.told.size(), 1u);
    return log.told.empty() ? Told{} : log.told.back();
  }
  std::string Shown() const {
    const bool desert = scene->Find("Desert")->ActiveSelf();
    const bool forest = scene->Find("Forest")->ActiveSelf();
    return desert && forest ? "both" : desert ? "Desert" : forest ? "Forest" : "none";
  }
  void Load(const std::string& fields) {
    // The loader keeps each scene file it parsed: every variant gets a name of its own.
    scene = &engine.LoadScene("scenery-" + std::to_string(++loads), SceneWith(fields));
    scene->Find("Scenery")->GetComponent<ScenarioManager>()->onShowScenario.AddListener<&ShowLog::Take>(log);
  }
  platform::Scene* scene = nullptr;
  ShowLog log;
  int loads = 0;
};

TEST_F(ScenarioManagerTest, EachSetShowsForItsRunOfLevelsThenTheNextAndRoundAgain) {
  Load(R"({"levelBetweenScenarios": 3, "scenarioSets": [
      {"scenario": "Desert", "icon": "desert"}, {"scenario": "Forest", "icon": "forest"}]})");
  // The expected values follow from level - 1: for level 14 that is 13, 13 / 3 = 4 full runs, 4 %
  // 2 picks Desert, and 13 % 3 + 1 gives index 2.
  struct Case {
    int level;
    const char* shown;
    Told told;
  };
  const Case cases[] = {{1, "Desert", {"desert", "forest", 1, 3}}, {3, "Desert", {"desert", "forest", 3, 3}},
                        {4, "Forest", {"forest", "desert", 1, 3}}, {6, "Forest", {"forest", "desert", 3, 3}},
                        {7, "Desert", {"desert", "forest", 1, 3}}, {14, "Desert", {"desert", "forest", 2, 3}},
                        // A stored level below 1 still lands on a set.
                        {0, "Forest", {"forest", "desert", 3, 3}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShowAt(c.level), c.told) << "level " << c.level;
    EXPECT_EQ(Shown(), c.shown) << "level " << c.level;
  }
  // Two sets of three levels make six entries, and seven enables must not have added more.
  EXPECT_EQ(scene->Find("Scenery")->GetComponent<ScenarioManager>()->scenarios.size(), 6u);
}

TEST_F(ScenarioManagerTest, OneSetOfOneLevelIsBothCurrentAndNextEveryLevel) {
  Load(R"({"levelBetweenScenarios": 1, "scenarioSets": [{"scenario": "Forest", "icon": "forest"}]})");
  for (int level : {1, 2, 9}) {
    EXPECT_EQ(ShowAt(level), (Told{"forest", "forest", 1, 1})) << level;
    EXPECT_EQ(Shown(), "Forest");
  }
}

TEST_F(ScenarioManagerTest, OtherSetsAreNotHiddenWhenOneIsShown) {
  Load(R"({"levelBetweenScenarios": 1, "scenarioSets": [
      {"scenario": "Desert", "icon": "desert"}, {"scenario": "Forest", "icon": "forest"}]})");
  ShowAt(1);
  // ShowAt would hide both sets, so level 2 is shown by hand and Desert stays on from level 1.
  engine.Store().SetInt("LEVEL", 2);
  scene->Find("Scenery")->SetActive(false);
  scene->Find("Scenery")->SetActive(true);
  EXPECT_EQ(Shown(), "both");
}

TEST_F(ScenarioManagerTest, NoSetsOrARunBelowOneLevelIsAnError) {
  for (const char* fields : {R"({"levelBetweenScenarios": 2})",
                             R"({"levelBetweenScenarios": 0, "scenarioSets": [{"scenario": "Desert", "icon": "d"}]})"}) {
    Load(fields);
    // The error comes from enabling the manager, not from loading the scene.
    EXPECT_THAT([&] { scene->Find("Scenery")->SetActive(true); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("at least one scenario set"))) << fields;
  }
}

}  // namespace
}  // namespace Zorvik
