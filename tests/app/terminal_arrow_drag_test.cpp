/*
 * Feeds arrow keys with made-up times to an ArrowDrag and checks the pointer it drives: where the
 * press lands, how far each arrow moves it and when it lets go. Each test gets a fresh screen,
 * pointer and drag from the fixture. EndFrame marks a frame boundary, after which an earlier press
 * no longer counts as new.
 */
#include <gtest/gtest.h>

#include "app/terminal/arrow_drag.h"
#include "platform/input/pointer_input.h"
#include "platform/render/screen.h"

namespace {

using quillop::app::ArrowDrag;

class ArrowDragTest : public ::testing::Test {
 protected:
  void Arrow(int direction, double now) { drag.Arrow(pointer, screen, direction, now); }

  platform::Screen screen{200, 400};
  platform::PointerInput pointer;
  ArrowDrag drag;
  // A step is a share of the screen's width of 200; the centre is at 100, 200.
  const float step = ArrowDrag::kStepShare * 200;
};

TEST_F(ArrowDragTest, TheFirstArrowPressesAtTheCentreAndEachMovesAStep) {
  Arrow(+1, 0);
  EXPECT_TRUE(pointer.Held());
  EXPECT_TRUE(pointer.WentDown());
  EXPECT_FLOAT_EQ(pointer.Position().x, 100 + step);
  EXPECT_FLOAT_EQ(pointer.Position().y, 200);
  pointer.EndFrame();
  Arrow(-1, 0.1);
  Arrow(-1, 0.2);
  EXPECT_FALSE(pointer.WentDown()) << "one press for the whole drag";
  // One step right and two left end one step left of the centre.
  EXPECT_FLOAT_EQ(pointer.Position().x, 100 - step);
}

TEST_F(ArrowDragTest, LetsGoOnlyAfterTheArrowsWereIdle) {
  Arrow(+1, 1.0);
  pointer.EndFrame();
  drag.Tick(pointer, 1.0 + ArrowDrag::kIdleSeconds / 2);
  Arrow(+1, 1.2);
  drag.Tick(pointer, 1.2 + ArrowDrag::kIdleSeconds / 2);
  EXPECT_TRUE(pointer.Held()) << "keys held down repeat faster than the idle time";
  // The idle time counts from the last arrow, at 1.2, and reaching it exactly is enough.
  drag.Tick(pointer, 1.2 + ArrowDrag::kIdleSeconds);
  EXPECT_FALSE(pointer.Held());
  EXPECT_TRUE(pointer.WentUp());
  EXPECT_FLOAT_EQ(pointer.Position().x, 100 + 2 * step) << "released where the drag ended";
  EXPECT_FALSE(drag.Dragging());

  pointer.EndFrame();
  Arrow(-1, 5);
  EXPECT_TRUE(pointer.WentDown());
  EXPECT_FLOAT_EQ(pointer.Position().x, 100 - step) << "a new drag starts at the centre again";
}

TEST_F(ArrowDragTest, StaysOnTheScreen) {
  // Forty steps would pass the edge, so the position must stop there.
  for (int i = 0; i < 40; ++i) Arrow(+1, 0);
  EXPECT_FLOAT_EQ(pointer.Position().x, 200);
  for (int i = 0; i < 40; ++i) Arrow(-1, 0);
  EXPECT_FLOAT_EQ(pointer.Position().x, 0);
}

}  // namespace
