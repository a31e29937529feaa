#include <gtest/gtest.h>

#include "app/register_types.h"
#include "app/window/window_input.h"
#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/backends/sdl/ui_renderer.h"
#include "support/allocation_counter.h"
#include "support/offscreen_window.h"
#include "support/test_engine.h"

namespace {

// The window's frame, as the run loop makes it, on the shipped stage in an offscreen window:
// events, the engine's frame, the UI pass, present. The world pass is left out here; its
// renderer is measured where it is built.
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
    SDL_RenderClear(window_.Renderer());
    ui_.Draw(scene, 960);
    window_.Present();
  }

  testing_support::TestEngine engine_{quillop::app::RegisterAllTypes, 1, QUILLOP_SOURCE_ASSETS};
  platform::SdlWindow& window_ = OffscreenWindow();
  platform::FontLibrary fonts_;
  platform::UiRenderer ui_{window_.Renderer(), fonts_};
  quillop::app::WindowInput input_{engine_.Engine(), window_};
};

TEST_F(WindowFrameTest, SteadyFramesAtTheStartWindowAllocateNothing) {
  engine_.Engine().Scenes().Load("stage");
  for (int i = 0; i < 30; ++i) Frame();
  testing_support::AllocationCounter counter;
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
