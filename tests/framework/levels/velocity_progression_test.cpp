/*
 * Checks how VelocityProgressionManager raises a motor's top speed with the stored level, using a
 * small IMotor that keeps the speed in a plain field. Play stores the level, loads a scene that
 * links the manager to the motor and runs one frame, after which Speed reads the result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/levels/velocity_progression_manager.h"
#include "framework/movement/i_motor.h"
#include "levels_test_support.h"
#include "platform/data/registration.h"
#include "platform/data/type_registry.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

// Every expected speed in these tests is worked out from the starting value of 20, so changing it
// changes them all.
class TestMotor : public platform::Component, public IMotor {
 public:
  float maxVelocity = 20;
  float MaxVelocity() const override { return maxVelocity; }
  void SetMaxVelocity(float velocity) override { maxVelocity = velocity; }
};

struct SpeedCase {
  int level;
  int levelPlatau;
  float maxVelocty;
  float expected;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << "level " << c.level << ", plateau " << c.levelPlatau << ", max " << c.maxVelocty;
}

// Only the TEST_P body may call GetParam(); the TEST_F tests share this fixture but have no
// parameter.
class VelocityProgressionTest : public levels_testing::LevelsTest, public ::testing::WithParamInterface<SpeedCase> {
 public:
  VelocityProgressionTest() {
    // The type has to be registered before a scene that names Test.Motor is loaded.
    platform::RegisterComponent<TestMotor>(engine.Engine().Registry(), "Test.Motor").Field("maxVelocity", &TestMotor::maxVelocity);
  }
  platform::Scene& Play(int level, const std::string& fields) {
    engine.Store().SetInt("LEVEL", level);
    platform::Scene& scene = engine.LoadScene("speed", R"({"objects": [
        {"name": "Player", "components": [{"type": "Test.Motor"}]},
        {"name": "Speed", "components": [{"type": "Zorvik.VelocityProgressionManager", "fields": )" +
                                                        fields + "}]}]}");
    // The manager does its work in this frame, not while the scene loads.
    engine.Frames(1);
    return scene;
  }
  float Speed(platform::Scene& scene) { return scene.Find("Player")->GetComponent<TestMotor>()->maxVelocity; }
};

TEST_P(VelocityProgressionTest, TheTopSpeedClimbsFromItsAuthoredValueToTheMaximumAtThePlateau) {
  const SpeedCase& c = GetParam();
  platform::Scene& scene = Play(c.level, R"({"motor": "Player", "levelPlatau": )" + std::to_string(c.levelPlatau) +
                                             R"(, "maxVelocty": )" + std::to_string(c.maxVelocty) + "}");
  EXPECT_FLOAT_EQ(Speed(scene), c.expected);
}

// Expected speed is 20 + (max - 20) * level / plateau, with the share held between 0 and 1. Level
// 15 of 30 gives 20 + 10 * 0.5 = 25, and level 45 stays at 30. A maximum below the starting speed
// slows the motor: level 5 of 10 with a maximum of 10 gives 20 - 10 * 0.5 = 15.
INSTANTIATE_TEST_SUITE_P(Levels, VelocityProgressionTest,
                         ::testing::Values(SpeedCase{15, 30, 30, 25}, SpeedCase{30, 30, 30, 30}, SpeedCase{45, 30, 30, 30},
                                           SpeedCase{1, 30, 30, 20 + 10.0f / 30}, SpeedCase{0, 30, 30, 20},
                                           SpeedCase{-4, 30, 30, 20}, SpeedCase{5, 10, 10, 15},
                                           // A plateau of 0 would divide by zero: the maximum applies at once.
                                           SpeedCase{3, 0, 30, 30},
                                           // A negative plateau makes the share negative: it clamps to 0.
                                           SpeedCase{10, -5, 30, 20}));

TEST_F(VelocityProgressionTest, TheDefaultsReachThirtyAtLevelThirty) {
  EXPECT_FLOAT_EQ(Speed(Play(15, R"({"motor": "Player"})")), 25);
}

TEST_F(VelocityProgressionTest, WithoutAMotorNothingChangesAndAnObjectWithoutOneIsAnError) {
  // Level 30 would give the full 30 if a motor were linked, so 20 shows that nothing was written.
  EXPECT_FLOAT_EQ(Speed(Play(30, "{}")), 20);
  engine.Store().SetInt("LEVEL", 3);
  engine.LoadScene("bad", R"({"objects": [{"name": "Rock"},
      {"name": "Speed", "components": [{"type": "Zorvik.VelocityProgressionManager", "fields": {"motor": "Rock"}}]}]})");
  // Loading accepts the wrong object; the error appears in the first frame, when the manager looks
  // for a motor on it.
  EXPECT_THAT([&] { engine.Frames(1); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("\"Rock\" carries no motor")));
}

}  // namespace
}  // namespace Zorvik
