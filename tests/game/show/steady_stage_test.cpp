#include <gtest/gtest.h>

#include "framework/flow/game_state_manager.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "show_fixture.h"
#include "support/allocation_counter.h"

namespace {

TEST(SteadyStage, FramesOfTheShowAllocateNothingWhileItWaits) {
  show_testing::StageFixture stage;
  platform::Scene& scene = stage.Load();
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == Zorvik::GameState::READY; }));
  // The ready window waits for its start control: the audience idles, the bar sits still.
  stage.Engine().Frames(10);
  std::size_t allocations = 0;
  {
    testing_support::AllocationCounter counter;
    stage.Engine().Frames(120);
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0u);

  auto* start = scene.Find("Canvas/Windows/Ready Window/Start Button")->GetComponent<platform::Button>();
  ASSERT_TRUE(platform::UiInput::Click(scene, platform::UiInput::ScreenCenter(*start)));
  stage.Engine().Frames(10);
  {
    testing_support::AllocationCounter counter;
    stage.Engine().Frames(120);  // the first line hangs in its bubble, waiting for an answer
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
