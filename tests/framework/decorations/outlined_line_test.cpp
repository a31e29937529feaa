/*
 * Sends points to an OutlinedLine and checks that its two line renderers, the line and the wider
 * outline, end up with identical points. The fixture loads one scene for each test, with both
 * renderers empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "decorations_test_support.h"
#include "framework/decorations/outlined_line.h"
#include "platform/render/line_renderer.h"

namespace Zorvik {
namespace {

using platform::Vec3;

class OutlinedLineTest : public decorations_testing::DecorationsTest {
 public:
  void SetUp() override {
    Load(R"({"objects": [{"name": "Trail", "components": [{"type": "Zorvik.OutlinedLine",
        "fields": {"line": "Trail/Line", "outline": "Trail/Outline"}}],
      "children": [{"name": "Line", "components": [{"type": "LineRenderer"}]},
                   {"name": "Outline", "components": [{"type": "LineRenderer", "fields": {"width": 0.3}}]}]}]})");
  }
  OutlinedLine& Trail() { return Get<OutlinedLine>("Trail"); }
  // The points of the line and of the outline.
  std::pair<std::vector<Vec3>, std::vector<Vec3>> Points() {
    return {Get<platform::LineRenderer>("Trail/Line").positions, Get<platform::LineRenderer>("Trail/Outline").positions};
  }
  using Lines = std::pair<std::vector<Vec3>, std::vector<Vec3>>;
  const Vec3 p{0, 0, 1}, q{2, 0, 3}, r{-1, 0, 1};
};

// An index equal to the current point count appends, and a smaller one overwrites that point in
// place.
TEST_F(OutlinedLineTest, PointsAreAppendedOneAtATimeAndMovedOnBothLines) {
  Trail().SetPosition(0, p);
  Trail().SetPosition(1, q);
  EXPECT_EQ(Points(), (Lines{{p, q}, {p, q}}));
  Trail().SetPosition(0, r);
  EXPECT_EQ(Points(), (Lines{{r, q}, {r, q}}));
}

TEST_F(OutlinedLineTest, ResetStartsANewLine) {
  Trail().SetPosition(0, p);
  Trail().SetPosition(1, q);
  Trail().Reset();
  EXPECT_EQ(Points(), (Lines{{}, {}}));
  Trail().SetPosition(0, r);
  EXPECT_EQ(Points(), (Lines{{r}, {r}}));
}

TEST_F(OutlinedLineTest, AnOutlineOfAnotherLengthIsBroughtToTheLinesCount) {
  // The line is empty while the outline has three points. Setting index 0 appends to the line, and
  // the outline is cut to the same single point.
  Get<platform::LineRenderer>("Trail/Outline").positions = {q, q, q};
  Trail().SetPosition(0, p);
  EXPECT_EQ(Points(), (Lines{{p}, {p}}));
}

TEST_F(OutlinedLineTest, SkippingAheadOrANegativeIndexIsAnErrorThatChangesNothing) {
  Trail().SetPosition(0, p);
  // With one point present, index 1 would append. Index 2 would leave a gap and -1 lies before the
  // start, so both are refused before either line is touched.
  for (int index : {2, -1}) {
    EXPECT_THROW(Trail().SetPosition(index, q), std::out_of_range) << index;
  }
  EXPECT_EQ(Points(), (Lines{{p}, {p}}));
}

}  // namespace
}  // namespace Zorvik
