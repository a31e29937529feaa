/*
 * Runs a scene frame by frame and counts how often objects are told that they came into view. The
 * fixture registers SeenCounter beside the platform's types and loads one shared scene; the tests
 * then move, hide or disable things, let frames pass and read the counters. Changes take effect
 * only through those frames, so each step is followed by a few before its result is checked.
 */
#include "platform/render/visibility_system.h"

#include <gtest/gtest.h>

#include "platform/data/register_platform.h"
#include "platform/data/registration.h"
#include "platform/render/mesh_renderer.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"

namespace {

using platform::Vec3;

// Counts its visibility calls; optionally hides its own object when it is seen.
class SeenCounter : public platform::Component {
 public:
  int seen = 0;
  bool hideWhenSeen = false;

 protected:
  void OnBecameVisible() override {
    // Counted before the object hides itself, so the call is recorded either way.
    ++seen;
    if (hideWhenSeen) GetGameObject().SetActive(false);
  }
};

// The main camera at the origin looking along +z; a cube well in front of it, one far off
// to the side, one without a counter, and a second camera that is not the main one.
constexpr const char* kVisibilityScene = R"({
  "name": "view",
  "objects": [
    {"name": "Eye", "components": [{"type": "Camera", "fields": {"farClipPlane": 100}}],
     "rotation": [0, 180, 0]},
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"farClipPlane": 100}}]},
    {"name": "Ahead", "position": [0, 0, 10],
     "components": [{"type": "MeshRenderer"}, {"type": "Test.SeenCounter"}]},
    {"name": "Aside", "position": [40, 0, 10],
     "components": [{"type": "MeshRenderer"}, {"type": "Test.SeenCounter"}]},
    {"name": "Behind", "position": [0, 0, -10],
     "components": [{"type": "MeshRenderer"}, {"type": "Test.SeenCounter"}]},
    {"name": "Plain", "position": [-1, 0, 10], "components": [{"type": "MeshRenderer"}]}
  ]
})";

class VisibilityTest : public ::testing::Test {
 protected:
  // The counter type must be registered before the scene that names it loads. Members initialise
  // in declaration order, so engine has to stay above scene.
  testing_support::TestEngine engine{[](platform::TypeRegistry& r) {
    platform::RegisterPlatformTypes(r);
    platform::RegisterComponent<SeenCounter>(r, "Test.SeenCounter");
  }};
  platform::Scene& scene = engine.LoadScene("view", kVisibilityScene);

  platform::GameObject& Object(const char* path) { return *scene.Find(path); }
  SeenCounter& Counter(const char* path) { return *Object(path).GetComponent<SeenCounter>(); }
};

TEST_F(VisibilityTest, AnObjectHearsOnceWhenItComesIntoViewAndAgainOnlyAfterLeaving) {
  engine.Frames(5);
  // Five frames in view give one call: it marks the change, not the state.
  EXPECT_EQ(Counter("Ahead").seen, 1);
  EXPECT_EQ(Counter("Aside").seen, 0);
  EXPECT_EQ(Counter("Behind").seen, 0) << "only the main camera's view counts";
  EXPECT_TRUE(Object("Ahead").GetComponent<platform::MeshRenderer>()->IsVisible());

  // At depth 10, x = 40 lies about 76 degrees off the camera's axis, while 1.5 is under 9.
  Object("Aside").GetTransform().SetPosition({1.5f, 0, 10});
  engine.Frames(3);
  EXPECT_EQ(Counter("Aside").seen, 1);

  Object("Ahead").GetTransform().SetPosition({0, 0, -10});
  // These frames let the absence be noticed; moved out and back between two frames, the object
  // would never have left.
  engine.Frames(3);
  EXPECT_FALSE(Object("Ahead").GetComponent<platform::MeshRenderer>()->IsVisible());
  Object("Ahead").GetTransform().SetPosition({0, 0, 10});
  engine.Frames(3);
  EXPECT_EQ(Counter("Ahead").seen, 2);
}

TEST_F(VisibilityTest, HiddenRenderersAndAMissingCameraSeeNothingAndReEnablingCountsAsNew) {
  engine.Frames(2);
  auto& renderer = *Object("Ahead").GetComponent<platform::MeshRenderer>();
  renderer.SetEnabled(false);
  engine.Frames(2);
  renderer.SetEnabled(true);
  engine.Frames(2);
  // One call from the start and one after re-enabling, although the object never moved.
  EXPECT_EQ(Counter("Ahead").seen, 2);

  // The object is switched off and on while no main camera is active, so its return goes
  // unreported until the camera is back; that gives the third call.
  Object("Main Camera").SetActive(false);
  Object("Ahead").SetActive(false);
  engine.Frames(2);
  Object("Ahead").SetActive(true);
  engine.Frames(2);
  EXPECT_EQ(Counter("Ahead").seen, 2) << "no main camera, so nothing comes into view";
  Object("Main Camera").SetActive(true);
  engine.Frames(2);
  EXPECT_EQ(Counter("Ahead").seen, 3);
}

TEST_F(VisibilityTest, AComponentMayChangeTheSceneWhenItIsSeen) {
  Counter("Ahead").hideWhenSeen = true;
  // Both objects are now in view from the start, so one hides itself inside its callback while the
  // other must still get exactly one call.
  Object("Aside").GetTransform().SetPosition({0.5f, 0, 12});
  engine.Frames(3);
  EXPECT_FALSE(Object("Ahead").ActiveSelf());
  EXPECT_EQ(Counter("Ahead").seen, 1);
  EXPECT_EQ(Counter("Aside").seen, 1);
}

TEST_F(VisibilityTest, AComponentAddedLaterToAnObjectInViewHearsOfIt) {
  engine.Frames(3);
  // The renderer has been visible for three frames already, so the newcomer must be told although
  // the object itself did not just come into view.
  SeenCounter& late = Object("Plain").AddComponent<SeenCounter>();
  engine.Frames(3);
  EXPECT_EQ(late.seen, 1);
}

TEST_F(VisibilityTest, SteadyFramesAllocateNothing) {
  // Warm-up frames come before the counter exists, so first-time allocations are not held against
  // the steady state.
  engine.Frames(3);
  testing_support::AllocationCounter counter;
  engine.Frames(60);
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
