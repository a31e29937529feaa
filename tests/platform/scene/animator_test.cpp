/*
 * Plays an animator's states by hash and by name, and checks how each motion moves the object
 * relative to its authored position. The first listed state is current before any Play call.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/data/register_platform.h"
#include "support/test_engine.h"

namespace {

TEST(Animator, PlaysStatesByNameOrHashAndMovesAroundTheRestPose) {
  testing_support::TestEngine engine{platform::RegisterPlatformTypes};
  platform::Scene& scene = engine.LoadScene("a", R"({"name": "a", "objects": [
    {"name": "Fan", "position": [1, 0, 2], "components": [{"type": "Animator", "fields": {"states": [
      {"name": "Idle", "motion": "SWAY"}, {"name": "Laugh", "motion": "BOUNCE"},
      {"name": "Standing Cheering", "motion": "STAND"}]}}]}]})");
  auto* animator = scene.Find("Fan")->GetComponent<platform::Animator>();
  platform::Transform& t = scene.Find("Fan")->GetTransform();
  EXPECT_EQ(animator->CurrentState()->name, "Idle");
  engine.Frames(30);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 0.0f) << "swaying does not lift";

  animator->Play(platform::Animator::StringToHash("Standing Cheering"));
  engine.Frames(30);
  EXPECT_GT(t.LocalPosition().y, 0.3f) << "standing rises";
  // The authored x of 1 survives while y rises from 0, so the motion is added to the rest position
  // and does not replace it.
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 1.0f);

  animator->Play("Laugh");
  // Checked before another frame runs, so Play itself must reset the time.
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
  EXPECT_THROW(animator->Play("Dance"), std::invalid_argument);
}

}  // namespace
