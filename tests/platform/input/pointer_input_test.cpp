/*
 * Walks a pointer through presses, moves and releases, with EndFrame as the border that clears the
 * down and up edges while the held state lasts.
 */
#include "platform/input/pointer_input.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PointerInputTest, EdgesLastOneFrameAndAPressReleasedInItsFrameShowsAsAPress) {
  PointerInput pointer;
  pointer.Press({10, 20});
  EXPECT_TRUE(pointer.WentDown());
  EXPECT_TRUE(pointer.Held());
  pointer.EndFrame();
  EXPECT_FALSE(pointer.WentDown());
  EXPECT_TRUE(pointer.Held());
  pointer.Move({30, 20});
  pointer.Release({40, 25});
  EXPECT_TRUE(pointer.WentUp());
  EXPECT_FALSE(pointer.Held());
  EXPECT_FLOAT_EQ(pointer.Position().x, 40);
  pointer.EndFrame();
  EXPECT_FALSE(pointer.WentUp());

  pointer.Press({1, 1});
  pointer.Release({1, 1});
  // With both in one frame the press wins and the release edge stays hidden.
  EXPECT_TRUE(pointer.WentDown());
  EXPECT_FALSE(pointer.WentUp());
}

}  // namespace
}  // namespace platform
