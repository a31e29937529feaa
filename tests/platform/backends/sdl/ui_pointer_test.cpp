/*
 * Checks the conversion of mouse and finger positions into screen pixels. Input counts y down from
 * the top, while the result counts it up from the bottom. A mouse arrives in window points, which
 * may be fewer than the pixels, and a finger arrives as a share of the window from 0 to 1.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl/ui_pointer.h"

namespace {

struct MouseCase {
  const char* name;
  int x, y;
  // Window width and height in points, the unit of x and y; `pixels` is the same window in pixels,
  // the unit of `expected`.
  int points[2];
  int pixels[2];
  platform::Vec2 expected;
};

class MouseToScreen : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseToScreen, FlipsYAndScalesPointsToPixels) {
  const MouseCase c = GetParam();
  const platform::Vec2 p =
      platform::MouseToScreenPoint(c.x, c.y, c.points[0], c.points[1], c.pixels[0], c.pixels[1]);
  EXPECT_FLOAT_EQ(p.x, c.expected.x);
  EXPECT_FLOAT_EQ(p.y, c.expected.y);
}

// The high-density case has two pixels to a point: x is 100 * 2 = 200, and y is 1920 - 900 * 2 =
// 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseToScreen,
    ::testing::Values(MouseCase{"TopLeftIsTheTopOfTheScreen", 0, 0, {540, 960}, {540, 960}, {0, 960}},
                      MouseCase{"BottomRowIsNearZero", 539, 959, {540, 960}, {540, 960}, {539, 1}},
                      MouseCase{"MiddleStaysMiddle", 270, 480, {540, 960}, {540, 960}, {270, 480}},
                      MouseCase{"HighDensityDoublesThePoints", 100, 900, {540, 960}, {1080, 1920}, {200, 120}},
                      MouseCase{"ResizedWindowKeepsItsOwnHeight", 10, 100, {800, 600}, {800, 600}, {10, 500}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FingerToScreen, ASharesOfTheWindowFromTheTopBecomePixelsFromTheBottom) {
  const platform::Vec2 top = platform::FingerToScreenPoint(0.25f, 0.0f, 540, 960);
  const platform::Vec2 bottom = platform::FingerToScreenPoint(1.0f, 1.0f, 540, 960);
  EXPECT_FLOAT_EQ(top.x, 135);
  EXPECT_FLOAT_EQ(top.y, 960);
  EXPECT_FLOAT_EQ(bottom.x, 540);
  EXPECT_FLOAT_EQ(bottom.y, 0);
}

}  // namespace
