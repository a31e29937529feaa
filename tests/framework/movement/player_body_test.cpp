/*
 * Tests the player's body and the camera that follows it. For the body, contacts with tagged
 * objects have to lead to a death event, a game over state and the fall animation. The camera
 * tests place a target, run steps and compare the camera's position with one worked out from the
 * offset and the followed axes. Both build on MovementTest, so contacts and camera moves take
 * effect only when Steps runs.
 */
#include <gtest/gtest.h>

#include "framework/core/service_container.h"
#include "framework/flow/game_state_manager.h"
#include "framework/movement/animator_controller.h"
#include "framework/movement/follow_player.h"
#include "framework/movement/generic_player.h"
#include "movement_test_support.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"

namespace Zorvik {
namespace {

using movement_testing::ExpectNear;
using platform::Vec3;

// A player body on a character controller with an animated model, a game state manager,
// and a count of its deaths.
class GenericPlayerTest : public movement_testing::MovementTest {
 protected:
  // The parts are added in order of need: the animator controller takes the animator, and the body
  // takes the animator controller.
  void SetUp() override {
    MovementTest::SetUp();
    states = &Add<GameStateManager>(Object("Game"));
    player = &Object("Player", {0, 0, 0});
    controller = &Add<platform::CharacterController>(*player);
    // The animator sits on a child object, so the animator controller is handed a pointer to it.
    platform::GameObject& model = scene->CreateObject("Model", &player->GetTransform());
    animator = &Add<platform::Animator>(model, [](platform::Animator& a) {
      a.states = {{"Running", platform::Motion::RUN, 1}, {"Idle", platform::Motion::SWAY, 1},
                  {"AskForHelp", platform::Motion::STAND, 1}, {"Fall", platform::Motion::FALL, 1}};
    });
    auto& animation = Add<AnimatorController>(*player, [&](AnimatorController& c) { c.animator = animator; });
    body = &Add<GenericPlayer>(*player, [&](GenericPlayer& p) { p.animatorController = &animation; });
    body->OnDie.Subscribe<&GenericPlayerTest::Died>(*this);
    // PLAYING is set last, once every part is in place; a player that survives is expected to stay
    // in this state and show Running.
    states->SetState(GameState::PLAYING);
  }
  void Died() { ++deaths; }

  // The trigger flag decides the kind of contact: a solid box blocks the controller, while a
  // trigger lets it pass in and only reports it.
  platform::GameObject& Thing(const char* name, const char* tag, Vec3 at, bool trigger) {
    platform::GameObject& thing = Object(name, at);
    thing.SetTag(tag);
    Add<platform::BoxCollider>(thing, [&](platform::BoxCollider& box) { box.isTrigger = trigger; });
    return thing;
  }

  GameStateManager* states = nullptr;
  platform::GameObject* player = nullptr;
  platform::CharacterController* controller = nullptr;
  platform::Animator* animator = nullptr;
  GenericPlayer* body = nullptr;
  int deaths = 0;
};

// The death count is compared exactly, so a contact that kills must do so once.
struct Touch {
  const char* name;
  const char* tag;
  bool trigger;
  int deaths;
};

void PrintTo(const Touch& t, std::ostream* out) { *out << t.name; }

class PlayerTouchTest : public GenericPlayerTest, public ::testing::WithParamInterface<Touch> {};

TEST_P(PlayerTouchTest, OnlyABadObjectKillsThroughEitherKindOfContact) {
  Thing("Thing", GetParam().tag, {0, 0, 2}, GetParam().trigger);
  // Ten moves of 0.2 cover 2 units, enough to reach the thing at z = 2. A solid wall stops the
  // player earlier and is pushed against for the remaining steps, which must not add deaths.
  for (int i = 0; i < 10; ++i) {
    controller->Move({0, 0, 0.2f});
    Steps(1);
  }
  EXPECT_EQ(deaths, GetParam().deaths);
  const bool dead = GetParam().deaths > 0;
  EXPECT_EQ(states->GetGameState(), dead ? GameState::GAME_OVER : GameState::PLAYING);
  EXPECT_EQ(animator->CurrentState()->name, dead ? "Fall" : "Running");
}

// Each kind of contact appears with and without the BadObject tag, so the tag alone has to decide.
INSTANTIATE_TEST_SUITE_P(Touches, PlayerTouchTest,
                         ::testing::Values(Touch{"BadWall", "BadObject", false, 1}, Touch{"BadZone", "BadObject", true, 1},
                                           Touch{"PlainWall", "Untagged", false, 0},
                                           Touch{"PlainZone", "Obstacle", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenericPlayerTest, TwoBadContactsInOneStepDieTwiceAndEachDeathRepeatsItAll) {
  // Both zones overlap the player at the origin, so one step reports two contacts. The first death
  // does not hold back the second.
  Thing("Spikes", "BadObject", {0.3f, 0, 0}, true);
  Thing("Saw", "BadObject", {-0.3f, 0, 0}, true);
  Steps(1);
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(states->GetGameState(), GameState::GAME_OVER);
  body->Die();
  EXPECT_EQ(deaths, 3);
  EXPECT_EQ(animator->CurrentState()->name, "Fall");
  // No step runs after Die(), so the time is exactly 0 if the state was restarted.
  EXPECT_EQ(animator->StateTime(), 0.0f) << "dying again plays the fall from its start";
}

TEST_F(GenericPlayerTest, AnimatorStatesPlayByHashOrByName) {
  auto& animation = *player->GetComponent<AnimatorController>();
  EXPECT_EQ(AnimatorController::Running().Name(), "Running");
  EXPECT_EQ(AnimatorController::Running().State(), platform::Animator::StringToHash("Running"));
  // Comparing addresses checks that repeated calls return one shared object.
  EXPECT_EQ(&AnimatorController::Idle(), &AnimatorController::Idle());
  animation.SetState(AnimatorController::AskForHelp());
  EXPECT_EQ(animator->CurrentState()->name, "AskForHelp");
  animation.SetState(AnimatorController::Idle());
  EXPECT_EQ(animator->CurrentState()->name, "Idle");
  animation.SetState(std::string("Running"));
  EXPECT_EQ(animator->CurrentState()->name, "Running");
  // A name the animator does not have is an error, not a silent no-op.
  EXPECT_ANY_THROW(animation.SetState(std::string("Dance")));
  animation.animator = nullptr;
  EXPECT_THROW(animation.SetState(AnimatorController::Idle()), std::logic_error);
}

// A followed axis is target plus offset, so z is 50 - 5 = 45; an axis that is not followed takes
// the offset alone, so z is -5.
struct FollowCase {
  const char* name;
  bool x, y, z;
  Vec3 expected;  // with the target at (3, 4, 50) and an offset of (0, 2, -5)
};

void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name; }

// A camera with smoothSpeed × step ≥ 1, so it lands on the desired point in one step.
class FollowPlayerTest : public movement_testing::MovementTest, public ::testing::WithParamInterface<FollowCase> {
 protected:
  // Reads the axes from GetParam(), so it works only inside TEST_P. The start at (1, 1, 1) is away
  // from the origin because the smoothing test needs a direction to turn from.
  FollowPlayer& Camera(float smoothSpeed, platform::Transform* target) {
    return Add<FollowPlayer>(Object("Camera", {1, 1, 1}), [&](FollowPlayer& f) {
      f.target = target;
      f.offset = {0, 2, -5};
      f.smoothSpeed = smoothSpeed;
      f.folowX = GetParam().x;
      f.folowY = GetParam().y;
      f.folowZ = GetParam().z;
    });
  }
};

TEST_P(FollowPlayerTest, FollowedAxesAddTheOffsetAndOthersGoToTheOffset) {
  platform::GameObject& runner = Object("Runner", {3, 4, 50});
  // 50 × 0.02 = 1, the whole way in a single step.
  FollowPlayer& follow = Camera(50, &runner.GetTransform());
  Steps(1);
  ExpectNear(follow.GetTransform().Position(), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Axes, FollowPlayerTest,
                         ::testing::Values(FollowCase{"All", true, true, true, {3, 6, 45}},
                                           FollowCase{"OnlyZ", false, false, true, {0, 2, 45}},
                                           FollowCase{"XAndY", true, true, false, {3, 6, -5}},
                                           FollowCase{"None", false, false, false, {0, 2, -5}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The empty subclass makes a suite of its own, so the smoothing test can have a separate list of
// cases.
class FollowSmoothingTest : public FollowPlayerTest {};

TEST_P(FollowSmoothingTest, ASmallFractionTurnsTowardsTheDesiredPointAndNoTargetStaysPut) {
  platform::GameObject& runner = Object("Runner", {3, 4, 50});
  FollowPlayer& follow = Camera(5, &runner.GetTransform());  // 5 × 0.02 = a tenth per step
  Steps(1);
  const Vec3 desired = GetParam().expected;
  const Vec3 at = follow.GetTransform().Position();
  // Between the start and the goal: length a tenth of the way, direction a tenth of the turn.
  const float startLength = platform::Length(Vec3{1, 1, 1});
  // Length and direction are blended separately. For None the goal (0, 2, -5) is about 5.385 long
  // and the start about 1.732, so one step gives about 2.097. A straight-line blend would land on
  // (0.9, 1.1, 0.4), only about 1.476 long, and fail here.
  EXPECT_NEAR(platform::Length(at), startLength + (platform::Length(desired) - startLength) * 0.1f, 1e-4f);
  // Normalising first makes the dot product the cosine of the angle between the two directions.
  const float turned = std::acos(platform::Dot(platform::Normalized(at), platform::Normalized(Vec3{1, 1, 1})));
  const float whole = std::acos(platform::Dot(platform::Normalized(desired), platform::Normalized(Vec3{1, 1, 1})));
  EXPECT_NEAR(turned, whole * 0.1f, 1e-3f);
  // Without a target, or once the target is gone, it stays.
  follow.SetTarget(nullptr);
  Steps(2);
  EXPECT_EQ(follow.GetTransform().Position(), at);
  follow.SetTarget(&runner.GetTransform());
  // The camera still refers to the runner when it is destroyed, so it has to notice that the
  // target is gone instead of reading its position.
  scene->DestroyImmediate(runner);
  Steps(2);
  EXPECT_EQ(follow.GetTransform().Position(), at);
}

// Following every axis and following none give two very different goals, so the tenth is checked
// over both a long way and a short one.
INSTANTIATE_TEST_SUITE_P(Axes, FollowSmoothingTest,
                         ::testing::Values(FollowCase{"All", true, true, true, {3, 6, 45}},
                                           FollowCase{"None", false, false, false, {0, 2, -5}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zorvik
