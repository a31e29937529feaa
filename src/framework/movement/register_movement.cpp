/*
 * Tells the type registry which movement components exist and which of their fields and methods
 * can be reached by name. Each statement registers one component and chains its members onto the
 * result. The names are plain strings, separate from the C++ identifiers, so renaming a member in
 * code does not rename it in the data.
 */
#include "framework/movement/register_movement.h"

#include "framework/movement/animator_controller.h"
#include "framework/movement/character_movement_controller.h"
#include "framework/movement/follow_player.h"
#include "framework/movement/generic_player.h"
#include "framework/movement/gravity.h"
#include "framework/movement/on_touch_action.h"
#include "framework/movement/physic_forward_movement.h"
#include "framework/movement/physic_horizontal_movement.h"
#include "framework/movement/player_movement_controller.h"
#include "framework/movement/rigibody_movement_controller.h"
#include "framework/movement/touch_input_manager.h"
#include "platform/animation/animator.h"
#include "platform/data/registration.h"
#include "platform/render/camera.h"

namespace Zorvik {

void RegisterMovementTypes(platform::TypeRegistry& registry) {
  using platform::RegisterComponent;
  // Neither controller exposes a field: both take their physics components from their own object
  // in Awake.
  RegisterComponent<CharacterMovementController>(registry);
  RegisterComponent<RigibodyMovementController>(registry);
  // The method names drop the Set prefix: "MaxVelocity" calls SetMaxVelocity, which also
  // recomputes the ramp length. That length and the current speed are not registered, since the
  // component works them out itself.
  RegisterComponent<PhysicForwardMovement>(registry)
      .Field("maxVelocity", &PhysicForwardMovement::maxVelocity)
      .Field("acceleration", &PhysicForwardMovement::acceleration)
      .Field("accelerationCurve", &PhysicForwardMovement::accelerationCurve)
      .Field("slowdownCurve", &PhysicForwardMovement::slowdownCurve)
      .Method<&PhysicForwardMovement::SetAccelerating>("Accelerating")
      .Method<&PhysicForwardMovement::SetMaxVelocity>("MaxVelocity")
      .Method<&PhysicForwardMovement::SetAcceleration>("Acceleration");
  RegisterComponent<PhysicHorizontalMovement>(registry)
      .Field("velocity", &PhysicHorizontalMovement::velocity)
      .Field("sensibility", &PhysicHorizontalMovement::sensibility)
      .Field("horizontalLimit", &PhysicHorizontalMovement::horizontalLimit)
      .Method<&PhysicHorizontalMovement::SetCanMove>("CanMove");
  // A value written to the field takes effect when Awake applies it; the method switches the
  // component and its compositions at once.
  RegisterComponent<PlayerMovementController>(registry)
      .Field("turnOn", &PlayerMovementController::turnOn)
      .Method<&PlayerMovementController::SetTurnOn>("TurnOn");
  RegisterComponent<Gravity>(registry)
      .Field("gravity", &Gravity::gravity)
      .Method<&Gravity::ChangeGravity>("ChangeGravity");
  RegisterComponent<TouchInputManager>(registry);
  RegisterComponent<OnTouchAction>(registry).Field("action", &OnTouchAction::action);
  // SetState is overloaded, so the cast picks the string version; without it the compiler could
  // not tell which one is meant.
  RegisterComponent<AnimatorController>(registry)
      .Field("animator", &AnimatorController::animator)
      .Method<static_cast<void (AnimatorController::*)(const std::string&)>(&AnimatorController::SetState)>(
          "SetState");
  RegisterComponent<GenericPlayer>(registry)
      .Field("animatorController", &GenericPlayer::animatorController)
      .Method<&GenericPlayer::Die>("Die");
  // The target is registered as a plain field, so writing it bypasses SetTarget; FixedUpdate
  // notices the change and starts tracking the new object.
  RegisterComponent<FollowPlayer>(registry)
      .Field("target", &FollowPlayer::target)
      .Field("offset", &FollowPlayer::offset)
      .Field("smoothSpeed", &FollowPlayer::smoothSpeed)
      .Field("folowX", &FollowPlayer::folowX)
      .Field("folowZ", &FollowPlayer::folowZ)
      .Field("folowY", &FollowPlayer::folowY);
}

}  // namespace Zorvik
