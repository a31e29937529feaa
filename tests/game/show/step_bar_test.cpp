/*
 * Tests the step bar at two levels: the stage's own bar, which turns the stored level into lit
 * steps and a picture, and the general StepBar, built from a template in a tiny scene. The first
 * runs a fresh stage for each level and reads which objects are active. The second calls Setup and
 * then Active, counting how often each step fires its event.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/economy/step_bar.h"
#include "game/progress/environment_step_bar.h"
#include "platform/ui/widgets.h"
#include "show_fixture.h"
#include "platform/data/asset_database.h"
#include "platform/store/key_value_store.h"

namespace Zorvik::Quillop {
namespace {

struct StepCase {
  int level;
  int lit;
  const char* picture;  // empty: the picture holder is hidden; "-": the whole bar is hidden
};

// Levels come in groups of five, and the lit steps are those already played in the group. Level 28
// gives (28 - 1) / 5 = 5, the sixth picture, and a remainder of 2 lit steps. Below 1 the remainder
// wraps upwards, so level 0 lights 4; for INT_MIN, level - 1 does not even fit in an int.
TEST(EnvironmentStepBar, LightsTheLevelsPlayedInTheGroupAndShowsTheGroupsPicture) {
  const StepCase cases[] = {{1, 0, "pictures/venue-1"}, {5, 4, "pictures/venue-1"}, {6, 0, "pictures/venue-2"},
                            {28, 2, "pictures/venue-6"}, {29, 3, ""}, {30, 4, ""}, {31, 0, "-"},
                            // Levels below 1, edited by hand, show the first group.
                            {0, 4, "pictures/venue-1"}, {INT_MIN, 1, "pictures/venue-1"}};
  for (const StepCase& c : cases) {
    show_testing::StageFixture stage;
    // Stored before the scene loads, so the bar finds this level when it starts up.
    stage.Engine().Store().SetInt("LEVEL", c.level);
    platform::Scene& scene = stage.Load();
    stage.Engine().Frames(1);
    platform::GameObject* bar = scene.Find("Canvas/HUD/Steps");
    if (std::string(c.picture) == "-") {
      EXPECT_FALSE(bar->ActiveSelf()) << "level " << c.level;
      continue;
    }
    int lit = 0;
    for (int i = 1; i <= 5; ++i) lit += scene.Find("Canvas/HUD/Steps/Step " + std::to_string(i) + "/Lit")->ActiveSelf();
    EXPECT_EQ(lit, c.lit) << "level " << c.level;
    platform::GameObject* picture = scene.Find("Canvas/HUD/Steps/Picture");
    if (std::string(c.picture).empty()) {
      EXPECT_FALSE(picture->ActiveSelf()) << "level " << c.level;
    } else {
      EXPECT_EQ(picture->GetComponent<platform::Image>()->sprite, c.picture) << "level " << c.level;
    }
  }
}

TEST(StepBar, BuildsOnceAndLightsOnlyStepsNotLitYet) {
  testing_support::TestEngine engine{show_testing::Register};
  engine.Assets().Write("templates/step.json", R"({"template": {"name": "Step", "components": [
    {"type": "Zorvik.StepItem", "fields": {"onActive": [{"target": ".", "method": "SetActive", "arg": true}]}}]}})");
  platform::Scene& scene = engine.LoadScene("bar", R"({"name": "bar", "objects": [
    {"name": "Bar", "components": [{"type": "Zorvik.StepBar", "fields": {"stepTemplate": "templates/step", "parent": "Bar/Row"}}],
     "children": [{"name": "Row"}]}]})");
  auto* bar = scene.Find("Bar")->GetComponent<StepBar>();
  bar->Setup(4);
  // A second Setup is ignored even with another count: four steps remain, not seven or eleven.
  bar->Setup(7);
  ASSERT_EQ(bar->Steps().size(), 4u);
  EXPECT_EQ(scene.Find("Bar/Row")->GetTransform().ChildCount(), 4u);
  struct Count {
    int lit = 0;
    void Lit() { ++lit; }
  };
  // Sized up front because the listeners are bound to its elements; growing the vector later could
  // move them.
  std::vector<Count> counts(4);
  for (std::size_t i = 0; i < 4; ++i) {
    static_cast<StepItem*>(bar->Steps()[i])->onActive.AddListener<&Count::Lit>(counts[i]);
  }
  // The argument is how many steps should be lit, not an index. Active(2) lights the first two,
  // then Active(3) fires only the third, leaving the earlier counts at 1.
  bar->Active(2);
  bar->Active(3);
  EXPECT_EQ(counts[0].lit, 1);
  EXPECT_EQ(counts[1].lit, 1);
  EXPECT_EQ(counts[2].lit, 1);
  EXPECT_EQ(counts[3].lit, 0);
  // Asking for more steps than were built throws, and the fourth step is still unlit afterwards,
  // as the last check shows.
  EXPECT_THROW(bar->Active(5), std::out_of_range);
  auto* last = static_cast<StepItem*>(bar->Steps()[3]);
  last->Select();
  EXPECT_FALSE(last->IsActive()) << "selecting does not light";
}

}  // namespace
}  // namespace Zorvik::Quillop
