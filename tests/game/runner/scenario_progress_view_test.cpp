#include "game/runner/scenario_progress_view.h"

#include <gtest/gtest.h>

#include "app/register_types.h"
#include "platform/ui/widgets.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/core/errors.h"

namespace Zorvik::Quillop {
namespace {

struct SceneryCase {
  int level;
  const char* current;
  const char* next;
  const char* progress;
};

// The shipped runner: two scenery sets, three levels each, hills first. The HUD shows the set
// of the stored level, the one after it, and the level's place in the run.
TEST(ScenarioProgressView, TheRunnersHudShowsTheSceneryNowAndNextAndTheRun) {
  const SceneryCase cases[] = {{1, "pictures/hills", "pictures/town", "1/3"},
                               {3, "pictures/hills", "pictures/town", "3/3"},
                               {5, "pictures/town", "pictures/hills", "2/3"},
                               {7, "pictures/hills", "pictures/town", "1/3"}};
  for (const SceneryCase& c : cases) {
    testing_support::TestEngine engine{quillop::app::RegisterAllTypes, 1, QUILLOP_SOURCE_ASSETS};
    engine.Store().SetInt("LEVEL", c.level);
    platform::Scene& scene = engine.Engine().Scenes().Load("runner");
    EXPECT_EQ(scene.Find("Canvas/HUD/Scenery/Current")->GetComponent<platform::Image>()->sprite, c.current) << c.level;
    EXPECT_EQ(scene.Find("Canvas/HUD/Scenery/Next")->GetComponent<platform::Image>()->sprite, c.next) << c.level;
    EXPECT_EQ(scene.Find("Canvas/HUD/Scenery/Progress")->GetComponent<platform::Text>()->text, c.progress) << c.level;
  }
}

// The change record is the list's own: a scene cannot fix one in data.
TEST(ScenarioProgressView, AFixedArgumentInDataIsAnError) {
  testing_support::TestEngine engine{quillop::app::RegisterAllTypes};
  EXPECT_THROW(engine.LoadScene("fixed", R"({"objects": [{"name": "View", "components": [
    {"type": "Zorvik.Quillop.ScenarioProgressView"},
    {"type": "Zorvik.ScenarioManager", "fields": {"scenarioSets": [{"scenario": "View", "icon": "a"}],
      "onShowScenario": [{"target": "View", "component": "Zorvik.Quillop.ScenarioProgressView", "method": "Show",
                          "arg": {"index": 1}}]}}]}]})"),
               platform::DataError);
}

}  // namespace
}  // namespace Zorvik::Quillop
