/*
 * Checks that a running scene makes no heap allocations once it has settled. Two hundred objects
 * each move, raise an event, invoke an authored listener and run a waiting routine. Ten warm-up
 * frames absorb the one-time allocations, and the following 300 are measured. Tick counts then
 * confirm that the work really took place.
 */
#include <gtest/gtest.h>

#include "platform/data/registration.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"

namespace {

// Does a little of everything a frame does: moves its object, raises an event and a listener
// list with a persistent call, and keeps a routine waiting frames and seconds.
class Busy : public platform::Component {
 public:
  platform::ListenerList<int> onTick;
  int ticks = 0;
  void Count(int n) { ticks += n; }

 protected:
  void Start() override {
    tick_.Subscribe<&Busy::Count>(*this);
    StartRoutine(Loop());
  }
  void Update() override {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + platform::Vec3{0, 0, 0.01f});
    tick_.Raise(1);
    onTick.Invoke(1);
  }

 private:
  platform::Routine Loop() {
    // Loops through each kind of wait for the whole test, so suspending and resuming are measured
    // as well as starting.
    for (;;) {
      co_await platform::NextFrame{};
      co_await platform::WaitForSeconds{0.05};
      co_await platform::WaitForSecondsRealtime{0.02};
      co_await platform::WaitUntil{[this] { return ticks > 0; }};
    }
  }
  platform::Event<int> tick_;
};

TEST(SteadyFrames, AllocateNothingOnTheHeap) {
  testing_support::TestEngine engine{[](platform::TypeRegistry& r) {
    platform::RegisterComponent<Busy>(r, "Test.Busy")
        .Field("onTick", &Busy::onTick)
        .Method<&Busy::Count>("Count");
  }};
  std::string objects;
  for (int i = 0; i < 200; ++i) {
    // Each object's listener targets the object itself by name, so B7 calls Count on B7 and no
    // other object adds to its ticks.
    objects += std::string(i ? "," : "") + R"({"name": "B)" + std::to_string(i) +
               R"(", "components": [{"type": "Test.Busy", "fields": {"onTick": [{"target": "B)" +
               std::to_string(i) + R"(", "component": "Test.Busy", "method": "Count"}]}}]})";
  }
  engine.LoadScene("busy", R"({"name": "busy", "objects": [)" + objects + "]}");
  engine.Frames(10);  // starts, first subscriptions, routine frames

  std::size_t allocations = 0;
  {
    testing_support::AllocationCounter counter;
    engine.Frames(300);
    // Copied out so that the counter is gone before the test macros run, as they may allocate
    // themselves.
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0u);
  {
    testing_support::AllocationCounter counter;
    auto probe = std::make_unique<int>(1);
    // A counter that saw nothing would also report zero above, so this proves that it notices a
    // single allocation.
    EXPECT_EQ(counter.Count(), 1u) << "the counter sees allocations";
  }
  auto* first = engine.Engine().Scenes().ActiveScene()->Find("B0")->GetComponent<Busy>();
  // The total covers the warm-up as well: 10 + 300 frames with two calls each make 620 ticks.
  EXPECT_EQ(first->ticks, 2 * 310) << "each frame counted once by the event and once by the list";
}

}  // namespace
