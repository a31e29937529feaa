/*
 * Feeds pointer events to a UICursor and checks where its indicator object stands, how large it is
 * and whether it shows. Events are queued on the pointer first and take effect on the indicator
 * when a frame runs. The first fixture compares world positions, the second compares screen pixels
 * through a scaled canvas.
 */
#include <gtest/gtest.h>

#include "decorations_test_support.h"
#include "platform/app/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/input/pointer_input.h"

namespace Zorvik {
namespace {

using platform::Vec3;

class UICursorTest : public decorations_testing::DecorationsTest {
 public:
  void SetUp() override {
    // The dot starts inactive at (7,7,7), a place no touch in these tests uses, so an indicator
    // that was never moved can be told from one moved to the origin.
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "Zorvik.UICursor",
        "fields": {"cursor": "Canvas/Dot"}}], "children": [{"name": "Dot", "active": false, "position": [7, 7, 7]}]}]})");
    dot = scene->Find("Canvas/Dot");
  }
  platform::PointerInput& Pointer() { return engine.Engine().Pointer(); }
  // A snapshot of the indicator, compared as a whole and exactly, so an unwanted change in one
  // part fails even when the others match. The printer makes such a failure readable.
  struct Seen {
    bool shown;
    Vec3 position;
    Vec3 scale;
    friend bool operator==(const Seen&, const Seen&) = default;
    friend void PrintTo(const Seen& s, std::ostream* os) {
      *os << (s.shown ? "shown at " : "hidden at ");
      platform::PrintTo(s.position, os);
      *os << " scale ";
      platform::PrintTo(s.scale, os);
    }
  };
  Seen Now() const { return {dot->ActiveSelf(), dot->GetTransform().Position(), dot->GetTransform().LocalScale()}; }
  platform::GameObject* dot = nullptr;
};

TEST_F(UICursorTest, FollowsTheHeldFingerThenJumpsToTheReleasePointAndHides) {
  const Vec3 small{0.2f, 0.2f, 0.2f}, large{0.3f, 0.3f, 0.3f};
  Pointer().Press({100, 50});
  engine.Frames(1);
  EXPECT_EQ(Now(), (Seen{true, {100, 50, 0}, small}));
  Pointer().Move({140, 80});
  engine.Frames(1);
  EXPECT_EQ(Now(), (Seen{true, {140, 80, 0}, small}));
  // The release point differs from the last held point (140,80), which shows that the indicator
  // moves once more in the frame that hides it. Its scale goes from 0.2 to 0.3 in the same step.
  Pointer().Release({150, 90});
  engine.Frames(1);
  EXPECT_EQ(Now(), (Seen{false, {150, 90, 0}, large}));
  Pointer().Move({300, 300});
  engine.Frames(3);
  EXPECT_EQ(Now(), (Seen{false, {150, 90, 0}, large})) << "no touch: hidden and still";
}

TEST_F(UICursorTest, WithNoTouchTheIndicatorStaysHiddenAndStill) {
  Pointer().Move({30, 40});
  engine.Frames(5);
  // Even the scale is still the authored 1: the small size is applied by a touch, not at start.
  EXPECT_EQ(Now(), (Seen{false, {7, 7, 7}, {1, 1, 1}}));
}

TEST_F(UICursorTest, ATapWithinOneFrameIsNeverLeftShowing) {
  // The pointer shows such a tap as a press alone: neither held nor released.
  Pointer().Press({10, 20});
  // No frame runs between press and release, so the cursor sees both at once.
  Pointer().Release({12, 22});
  engine.Frames(3);
  EXPECT_FALSE(dot->ActiveSelf());
}

// A 540x960 canvas on a 1080x1920 screen: two pixels a canvas unit. The ring, a UI rectangle
// anchored at the canvas's lower-left corner, lands with its centre under the finger.
class UICursorOnACanvas : public decorations_testing::DecorationsTest {};

TEST_F(UICursorOnACanvas, TheRingLandsUnderTheFingerAtAnyScreenSize) {
  engine.Engine().GetScreen() = {1080, 1920};
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
      {"type": "Zorvik.UICursor", "fields": {"cursor": "Canvas/Ring"}}], "children": [{"name": "Ring", "active": false,
      "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [60, 60]}}]}]}]})");
  const auto* ring = scene->Find("Canvas/Ring")->GetComponent<platform::RectTransform>();
  // At two pixels a unit these fingers are at (270,480) and (50,900) on the canvas: the screen's
  // centre and a point near its upper left.
  for (const platform::Vec2 finger : {platform::Vec2{540, 960}, platform::Vec2{100, 1800}}) {
    engine.Engine().Pointer().Press(finger);
    engine.Frames(1);
    // ScreenRect is in screen pixels, so its centre compares directly with the finger.
    const platform::Vec2 centre = ring->ScreenRect().Center();
    EXPECT_NEAR(centre.x, finger.x, 0.01f);
    EXPECT_NEAR(centre.y, finger.y, 0.01f);
    engine.Engine().Pointer().Release(finger);
    engine.Frames(1);
  }
}

}  // namespace
}  // namespace Zorvik
