#include <gtest/gtest.h>

#include "framework/flow/game_state_manager.h"
#include "framework/movement/follow_player.h"
#include "framework/movement/physic_forward_movement.h"
#include "movement_test_support.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics_system.h"

namespace Zorvik {
namespace {

// A runner authored in scene data: forward running on a linear ramp, steering, a dying body,
// a camera that follows on z, over a ground, towards a bad wall.
constexpr const char* kRunner = R"({"name": "runner", "objects": [
  {"name": "Game", "components": [{"type": "Zorvik.GameStateManager"}, {"type": "Zorvik.TouchInputManager"},
    {"type": "Zorvik.Gravity", "fields": {"gravity": [0, -20, 0]}}]},
  {"name": "Ground", "position": [0, -0.5, 50],
   "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 100]}}]},
  {"name": "Wall", "tag": "BadObject", "position": [0, 1, 6],
   "components": [{"type": "BoxCollider", "fields": {"size": [10, 2, 1]}}]},
  {"name": "Player", "tag": "Player", "position": [0, 1.1, 0], "components": [
    {"type": "CharacterController"},
    {"type": "Rigidbody", "fields": {"isKinematic": true}},
    {"type": "Zorvik.CharacterMovementController"},
    {"type": "Zorvik.PhysicForwardMovement", "fields": {"maxVelocity": 10, "acceleration": 100,
      "accelerationCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]},
      "slowdownCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}},
    {"type": "Zorvik.PhysicHorizontalMovement"},
    {"type": "Zorvik.PlayerMovementController", "fields": {"turnOn": true}},
    {"type": "Zorvik.AnimatorController", "fields": {"animator": "Player/Model"}},
    {"type": "Zorvik.GenericPlayer", "fields": {"animatorController": "Player"}}],
   "children": [{"name": "Model", "components": [{"type": "Animator", "fields": {"states": [
     {"name": "Running", "motion": "RUN"}, {"name": "Fall", "motion": "FALL"}]}}]}]},
  {"name": "Camera", "components": [{"type": "Zorvik.FollowPlayer", "fields": {"target": "Player",
    "offset": [0, 3, -6], "smoothSpeed": 100, "folowZ": true}}]}]})";

TEST(RunnerScene, RunsForwardFromDataAndDiesAtTheBadWall) {
  testing_support::TestEngine engine{movement_testing::Register};
  platform::Scene& scene = engine.LoadScene("runner", kRunner);
  auto& game = *scene.Find("Game")->GetComponent<GameStateManager>();
  game.SetState(GameState::PLAYING);
  EXPECT_EQ(engine.Engine().Physics().Gravity(), (platform::Vec3{0, -20, 0}));
  platform::Transform& player = scene.Find("Player")->GetTransform();
  engine.Frames(25, 0.02);  // the 0.1 s ramp is done after five steps, then 10 units a second
  auto& motor = *scene.Find("Player")->GetComponent<PhysicForwardMovement>();
  EXPECT_FLOAT_EQ(motor.timeToMaxVelocity, 0.1f);
  EXPECT_FLOAT_EQ(motor.CurrentVelocity(), 10.0f);
  // The character controller runs before the player controller, so each sum moves the body
  // a step later: 24 moves, the first five on the ramp (0, 2, 4, 6, 8 units a second).
  EXPECT_NEAR(player.Position().z, (0 + 2 + 4 + 6 + 8) * 0.02f + 19 * 0.2f, 0.01f);
  movement_testing::ExpectNear(scene.Find("Camera")->GetTransform().Position(), {0, 3, player.Position().z - 6},
                               1e-4f);
  EXPECT_EQ(game.GetGameState(), GameState::PLAYING);
  engine.Frames(10, 0.02);
  EXPECT_EQ(game.GetGameState(), GameState::GAME_OVER);
  EXPECT_LT(player.Position().z, 5.5f - 0.5f);
  EXPECT_EQ(scene.Find("Player/Model")->GetComponent<platform::Animator>()->CurrentState()->name, "Fall");
}

}  // namespace
}  // namespace Zorvik
