/*
 * Runs the slow motion, scene reload and quality components in a test engine and checks what they
 * leave on its clock and quality settings. The fixture's scene holds a time manager, a slow motion
 * action and a scene loader, and its tests advance frames until the time scale changes. The other
 * tests build their own engines, because they need a scene without a manager or fresh memory
 * settings.
 */
#include "framework/flow/time_manager.h"

#include <gtest/gtest.h>

#include "flow_test_support.h"
#include "framework/flow/scene_reloader.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"

namespace {

using Zorvik::QualityHelper;
using Zorvik::SlowMotionAction;
using Zorvik::TimeManager;

constexpr const char* kTimeScene = R"({"name": "slow", "objects": [
  {"name": "Time", "components": [{"type": "Zorvik.TimeManager"}]},
  {"name": "Slow", "components": [{"type": "Zorvik.SlowMotionAction", "fields": {"delayToStart": 1, "slowTime": 2}},
                                  {"type": "Zorvik.SceneLoader"}]}]})";

class SlowMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = &engine.LoadScene("slow", kTimeScene);
    engine.Frames(1);
  }
  platform::Clock& Clock() { return engine.Engine().GetClock(); }
  // Frames until the predicate holds; returns the real seconds that took.
  double RunUntil(const std::function<bool()>& done) {
    const double start = Clock().RealtimeSinceStartup();
    // The cap of 10000 frames ends the wait when the condition never holds; the time returned is
    // then just how long the loop ran.
    for (int i = 0; i < 10000 && !done(); ++i) engine.Frames(1);
    return Clock().RealtimeSinceStartup() - start;
  }
  testing_support::TestEngine engine{flow_testing::Register};
  platform::Scene* scene = nullptr;
};

TEST_F(SlowMotionTest, StartsAfterGameSecondsAndLastsRealSeconds) {
  const float normalStep = Clock().FixedDeltaTime();
  scene->Find("Slow")->GetComponent<SlowMotionAction>()->Execute();
  const double untilSlow = RunUntil([&] { return Clock().TimeScale() < 1.0f; });
  EXPECT_NEAR(untilSlow, 1.0, 0.02);
  EXPECT_FLOAT_EQ(Clock().TimeScale(), 0.5f);
  EXPECT_FLOAT_EQ(Clock().FixedDeltaTime(), 0.5f * normalStep);
  const double slowFor = RunUntil([&] { return Clock().TimeScale() == 1.0f; });
  // At half speed 2 real seconds are 1 game second; a slowTime counted in game seconds would take
  // 4 real seconds.
  EXPECT_NEAR(slowFor, 2.0, 0.02);
  EXPECT_FLOAT_EQ(Clock().FixedDeltaTime(), normalStep);
}

TEST_F(SlowMotionTest, AReloadDuringASlowMotionKeepsTheSlowedStepAsTheNewOriginal) {
  const float normalStep = Clock().FixedDeltaTime();
  scene->Find("Slow")->GetComponent<SlowMotionAction>()->Execute();
  RunUntil([&] { return Clock().TimeScale() < 1.0f; });
  engine.Engine().Scenes().ActiveScene()->Find("Slow")->GetComponent<Zorvik::SceneLoader>()->Reload();
  engine.Frames(200);  // the old routine died with its scene
  EXPECT_FLOAT_EQ(Clock().TimeScale(), 1.0f) << "the new TimeManager set its own scale";
  // The reload replaced the scene, so the manager is looked up in the active one; the fixture's
  // pointer was set for the old scene.
  auto* manager = engine.Engine().Scenes().ActiveScene()->Find("Time")->GetComponent<TimeManager>();
  // The new manager takes its original from a clock still holding the halved step: a normal step
  // of 0.02 would become 0.01.
  EXPECT_FLOAT_EQ(manager->originalFixedDeltaTimeScale, 0.5f * normalStep);
  manager->ActiveSlowMotion();
  manager->StopSlowMotion();
  EXPECT_FLOAT_EQ(Clock().FixedDeltaTime(), 0.5f * normalStep);
}

TEST_F(SlowMotionTest, StoppingTwiceChangesNothingTheSecondTime) {
  auto* manager = scene->Find("Time")->GetComponent<TimeManager>();
  manager->ActiveSlowMotion();
  manager->StopSlowMotion();
  // 0.25 is neither the slow nor the normal scale, so a second stop that wrote either would show.
  Clock().SetTimeScale(0.25f);
  manager->StopSlowMotion();
  EXPECT_FLOAT_EQ(Clock().TimeScale(), 0.25f);
}

TEST(SlowMotionAction, WithoutATimeManagerFailsClearly) {
  testing_support::TestEngine engine{flow_testing::Register};
  platform::Scene& scene = engine.LoadScene("s", R"({"name": "s", "objects": [
    {"name": "Slow", "components": [{"type": "Zorvik.SlowMotionAction"}]}]})");
  scene.Find("Slow")->GetComponent<SlowMotionAction>()->Execute();
  EXPECT_THROW(engine.Frames(2), std::runtime_error);
}

struct QualityCase {
  int megabytes;
  int level;  // from the default level 2
};

TEST(QualityHelper, PicksALevelByGraphicsMemoryOncePerRun) {
  // The sizes sit on both sides of each boundary: 512 against 513, and 1023 against 1024.
  for (const QualityCase c : {QualityCase{0, 0}, QualityCase{512, 0}, QualityCase{513, 1},
                              QualityCase{1023, 1}, QualityCase{1024, 2}}) {
    // The flag is static and outlives each engine; without this reset the later cases would pick
    // no level.
    QualityHelper::QualitySetted = false;
    testing_support::TestEngine engine{flow_testing::Register};
    engine.Engine().Quality().SetGraphicsMemorySize(c.megabytes);
    engine.LoadScene("q", R"({"name": "q", "objects": [{"name": "Q", "components": [{"type": "Zorvik.QualityHelper"}]}]})");
    EXPECT_EQ(engine.Engine().Quality().Level(), c.level) << c.megabytes << " MB";
    EXPECT_TRUE(QualityHelper::QualitySetted);
    // A later scene's helper changes nothing, whatever the memory.
    engine.Engine().Quality().SetGraphicsMemorySize(100);
    // 100 MB would give level 0 by itself, so the cases expecting 1 or 2 prove that the second
    // load picks nothing.
    engine.Engine().Scenes().Load("q");
    EXPECT_EQ(engine.Engine().Quality().Level(), c.level);
  }
}

}  // namespace
