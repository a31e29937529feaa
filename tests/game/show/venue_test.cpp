#include <gtest/gtest.h>

#include <string>

#include "game/crowd/crowd_person.h"
#include "game/show/joke_level_manager.h"
#include "platform/ui/widgets.h"
#include "show_fixture.h"

namespace Zorvik::Quillop {
namespace {

struct VenueCase {
  int level;
  const char* venue;  // the one object under Venues that shows
  int audience;
  const char* line;   // on the start window
};

class Venues : public ::testing::TestWithParam<VenueCase> {};

// Each group of five levels plays in its own venue, dressed and seated from the scene data;
// after the last group the last venue plays on.
TEST_P(Venues, TheStageIsDressedAndSeatedForTheGroupOfTheLevel) {
  const VenueCase c = GetParam();
  show_testing::StageFixture stage;
  stage.Engine().Store().SetInt("LEVEL", c.level);
  platform::Scene& scene = stage.Load();
  stage.Engine().Frames(1);
  std::string shown;
  for (const auto& venue : scene.Find("Venues")->Children()) {
    if (venue->ActiveSelf()) shown += venue->Name();
  }
  EXPECT_EQ(shown, c.venue);
  EXPECT_EQ(static_cast<int>(scene.FindObjectsOfType<CrowdPerson>().size()), c.audience);
  EXPECT_EQ(scene.Find("Canvas/Windows/Ready Window/Venue")->GetComponent<platform::Text>()->text, c.line);
  const CrowdPerson* heckler = scene.Find("Director")->GetComponent<JokeLevelManager>()->heckler;
  ASSERT_NE(heckler, nullptr);
  EXPECT_TRUE(heckler->IsActiveAndEnabled()) << "the heckler is someone in the seats";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Venues,
    ::testing::Values(VenueCase{1, "Open Mic", 4, "Open mic, show 1 of 5"},
                      VenueCase{5, "Open Mic", 4, "Open mic, show 5 of 5"},
                      VenueCase{7, "Coffee House", 6, "Coffee house, show 2 of 5"},
                      VenueCase{13, "Comedy Club", 8, "Comedy club, show 3 of 5"},
                      VenueCase{16, "Theatre", 10, "Theatre, show 1 of 5"},
                      VenueCase{24, "TV Studio", 11, "TV studio, show 4 of 5"},
                      VenueCase{30, "Arena", 12, "Arena, show 5 of 5"},
                      VenueCase{33, "Arena", 12, "Arena, encore 3"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace Zorvik::Quillop
