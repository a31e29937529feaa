#include <gtest/gtest.h>

#include "app/bot/bot.h"
#include "app/register_types.h"
#include "app/window/window_input.h"
#include "platform/backends/gles/gles_renderer.h"
#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/ui/picture_library.h"
#include "support/allocation_counter.h"
#include "support/offscreen_window.h"
#include "support/test_engine.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"

namespace {

// The window's frame, as the run loop makes it, on the shipped stage in an offscreen window:
// events, the engine's frame, the world pass, the UI pass, present.
class WindowFrameTest : public ::testing::Test {
 protected:
  static platform::SdlWindow& OffscreenWindow() {
    testing_support::UseOffscreenWindow();
    static platform::SdlWindow window(platform::WindowSettings{});
    return window;
  }
  void Frame() {
    input_.Pump();
    engine_.Engine().Frame(1.0 / 60.0);
    const platform::Scene& scene = *engine_.Engine().Scenes().ActiveScene();
    renderer_.Draw(scene, engine_.Engine().Rendering(), 540, 960);
    window_.Present();
  }

  testing_support::TestEngine engine_{quillop::app::RegisterAllTypes, 1, QUILLOP_SOURCE_ASSETS};
  platform::SdlWindow& window_ = OffscreenWindow();
  platform::FontLibrary fonts_;
  platform::PictureLibrary pictures_{engine_.Engine().GetResources()};
  platform::GlesRenderer renderer_{fonts_, pictures_};
  quillop::app::WindowInput input_{engine_.Engine(), window_};
};

TEST_F(WindowFrameTest, SteadyFramesAtTheStartWindowAllocateNothing) {
  engine_.Engine().Scenes().Load("stage");
  for (int i = 0; i < 30; ++i) Frame();
  testing_support::AllocationCounter counter;
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(counter.Count(), 0u);
}

// The bot presses start and the first joke comes up; then, with no one answering, the
// audience sways under the lights while the bubble and its buttons wait.
TEST_F(WindowFrameTest, SteadyFramesWhileAJokeWaitsAllocateNothing) {
  engine_.Engine().Scenes().Load("stage");
  quillop::app::Bot bot("right", 1);
  const platform::GameObject* question = engine_.Engine().Scenes().ActiveScene()->Find("Canvas/Display/Question");
  ASSERT_NE(question, nullptr);
  for (int i = 0; i < 600 && !question->ActiveInHierarchy(); ++i) {
    Frame();
    bot.Tick(engine_.Engine());
  }
  ASSERT_TRUE(question->ActiveInHierarchy()) << "no joke within ten seconds of the start";
  for (int i = 0; i < 10; ++i) Frame();
  testing_support::AllocationCounter counter;
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
