#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/data/register_platform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Overrides no frame call: the walks learn that of its type and leave every later one out.
class Quiet : public platform::Component {};

class Counter : public platform::Component {
 protected:
  void Update() override { Calls().push_back(GetGameObject().Name() + ".Update"); }
  void LateUpdate() override { Calls().push_back(GetGameObject().Name() + ".LateUpdate"); }
};

// Takes its own object out of the scene at once, in the middle of the walk.
class SelfDestroying : public platform::Component {
 protected:
  void Update() override {
    Calls().push_back("gone");
    GetScene().DestroyImmediate(GetGameObject());
  }
};

class FrameCallsTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  testing_support::TestEngine engine{platform::RegisterPlatformTypes};
  platform::Scene& scene = engine.LoadScene("empty", R"({"name": "empty", "objects": []})");
};

TEST_F(FrameCallsTest, AComponentNeverCalledYetIsCalledOnceItsObjectWakes) {
  scene.CreateObject("Loud").AddComponent<Quiet>();
  engine.Frames(2);  // Quiet's type is now known to use the base calls
  platform::GameObject& sleeper = scene.CreateObject("Sleeper");
  sleeper.SetActive(false);
  sleeper.AddComponent<Quiet>();
  sleeper.AddComponent<Counter>();
  engine.Frames(3);
  EXPECT_TRUE(Calls().empty());
  sleeper.SetActive(true);
  engine.Frames(2);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Sleeper.Update", "Sleeper.LateUpdate", "Sleeper.Update",
                                               "Sleeper.LateUpdate"}));
}

TEST_F(FrameCallsTest, AComponentThatDestroysItselfDuringTheWalkLeavesTheOthersCalled) {
  scene.CreateObject("A").AddComponent<Counter>();
  scene.CreateObject("Bomb").AddComponent<SelfDestroying>();
  scene.CreateObject("B").AddComponent<Counter>();
  engine.Frames(2);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Update", "gone", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                               "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

class Mover : public platform::Component {
 public:
  float x = 0;

 protected:
  void LateUpdate() override { GetTransform().SetLocalPosition({x, 0, 0}); }
};

// The animator writes its pose when the transform is next read or changed: whoever reads or
// writes after it sees what an animator that wrote at once would have left.
TEST_F(FrameCallsTest, AnAnimatorsPoseIsThereForEveryReadAndWriteAfterIt) {
  platform::GameObject& fan = scene.CreateObject("Fan");
  auto& animator = fan.AddComponent<platform::Animator>();
  animator.states = {{"Stand", platform::Motion::STAND, 1}};
  engine.Frames(30);
  const platform::Transform& t = fan.GetTransform();
  const float risen = t.LocalPosition().y;
  EXPECT_GT(risen, 0.3f);
  EXPECT_EQ(t.LocalPosition().y, risen) << "reading twice reads the same pose";

  // A later write wins until the next pose, which replaces all of it.
  auto& mover = fan.AddComponent<Mover>();
  mover.x = 5;
  engine.Frames(1);
  EXPECT_EQ(t.LocalPosition().x, 5.0f);
  EXPECT_EQ(t.LocalPosition().y, 0.0f);

  scene.Destroy(mover);
  engine.Frames(2);  // the mover still writes in the frame it is destroyed at the end of
  EXPECT_GT(t.LocalPosition().y, 0.3f);

  // Removing the animator keeps the pose of its last frame.
  scene.Destroy(animator);
  engine.Frames(1);  // posed once more, then destroyed at the frame's end
  const float kept = t.LocalPosition().y;
  EXPECT_GT(kept, 0.3f);
  engine.Frames(5);
  EXPECT_EQ(t.LocalPosition().y, kept);
}

}  // namespace
