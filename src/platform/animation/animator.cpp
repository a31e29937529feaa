/*
 * Moves an object around its rest pose by amounts worked out from the time spent in the current
 * state. Update only notes the state and time and registers with the transform; Settle later has
 * Pose write them. Pose takes a transform value that differs from its own last write as the new
 * rest value, so the rest and written fields must be kept in step.
 */
#include "platform/animation/animator.h"

#include <cmath>
#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/time/clock.h"

namespace platform {

std::int32_t Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    // Where char is signed, a byte above 127 would sign-extend without the cast and alter the
    // upper bits of the hash.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

void Animator::Awake() {
  clock_ = &Engine::Current().GetClock();
  transform_ = &GetTransform();
  const Transform& t = *transform_;
  restPosition_ = t.LocalPosition();
  restRotation_ = t.LocalRotation();
  restScale_ = t.LocalScale();
  // Starting equal to the rest pose, these let the first Pose notice a move made before it.
  writtenPosition_ = restPosition_;
  writtenRotation_ = restRotation_;
  writtenScale_ = restScale_;
}

void Animator::Play(std::string_view stateName) {
  // Of two states with the same name the first is played; an unknown name leaves the current state
  // and its time untouched.
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) {
      current_ = i;
      stateTime_ = 0;
      return;
    }
  }
  throw std::invalid_argument("the animator of \"" + GetGameObject().Path() + "\" has no state \"" +
                              std::string(stateName) + "\"");
}

void Animator::Play(std::int32_t stateHash) {
  // Names are hashed again on each call, and the first listed wins if two share a hash.
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (StringToHash(states[i].name) == stateHash) {
      current_ = i;
      stateTime_ = 0;
      return;
    }
  }
  throw std::invalid_argument("the animator of \"" + GetGameObject().Path() + "\" has no state with hash " +
                              std::to_string(stateHash));
}

const AnimationState* Animator::CurrentState() const {
  return current_ < states.size() ? &states[current_] : nullptr;
}

void Animator::Update() {
  stateTime_ += clock_->DeltaTime();
  // Copied, because Play may change the state and time before this frame's pose is written.
  posedState_ = current_;
  posedTime_ = stateTime_;
  pending_ = true;
  transform_->SetPending(this);
}

void Animator::OnDisable() {
  // The last pose lands before the animator stops, as it would have been written then.
  if (pending_) GetTransform().Settle();
}

void Animator::Settle(Transform& transform) {
  pending_ = false;
  Pose(transform, posedState_, posedTime_);
}

void Animator::Pose(Transform& transform, std::size_t stateIndex, float stateTime) {
  const AnimationState* state = stateIndex < states.size() ? &states[stateIndex] : nullptr;
  const Motion motion = state ? state->motion : Motion::STILL;
  // Speed affects the movement but not the easing: at speed 2, a state 0.1 seconds old moves as at
  // 0.2 but is only half eased in.
  const float t = stateTime * (state ? state->speed : 1.0f);
  // Eases into each pose over a fifth of a second, so a change of state does not jump.
  const float in = std::min(1.0f, stateTime * 5.0f);
  Vec3 offset;
  Vec3 tilt;  // degrees about x, y, z
  Vec3 scale{1, 1, 1};
  switch (motion) {
    case Motion::STILL:
      break;
    case Motion::SWAY:
      tilt.z = 4.0f * std::sin(t * 2.0f);
      break;
    case Motion::BOUNCE:
      // The absolute value keeps the hop at or above the rest height.
      offset.y = 0.12f * std::fabs(std::sin(t * 9.0f));
      tilt.x = -12.0f;
      break;
    case Motion::SLUMP:
      offset.y = -0.08f;
      scale.y = 0.92f;
      tilt.x = 10.0f;
      tilt.y = 14.0f * std::sin(t * 8.0f);
      break;
    case Motion::STAND:
      offset.y = 0.35f + 0.08f * std::fabs(std::sin(t * 6.0f));
      scale.y = 1.08f;
      tilt.z = 6.0f * std::sin(t * 6.0f);
      break;
    case Motion::TALK:
      tilt.x = 5.0f * std::sin(t * 7.0f);
      break;
    case Motion::RUN:
      offset.y = 0.1f * std::fabs(std::sin(t * 10.0f));
      tilt.x = 15.0f;
      tilt.z = 3.0f * std::sin(t * 10.0f);
      break;
    case Motion::FALL:
      offset.y = -0.5f;
      tilt.x = -85.0f;
      break;
  }
  // With rest y at 1 and 1.1 last written, reading 1.1 keeps the rest at 1, while reading 3 makes
  // it 3. Position, rotation and scale are compared separately, so a tween on one leaves the rest
  // values of the others alone.
  if (transform.LocalPosition() != writtenPosition_) restPosition_ = transform.LocalPosition();
  if (transform.LocalRotation() != writtenRotation_) restRotation_ = transform.LocalRotation();
  if (transform.LocalScale() != writtenScale_) restScale_ = transform.LocalScale();
  transform.SetLocalPosition(restPosition_ + offset * in);
  transform.SetLocalRotation(restRotation_ * Quat::Euler(tilt * in));
  // Scale eases from 1, not from 0: a factor of 0.92 half eased in gives 0.96.
  transform.SetLocalScale(Scale(restScale_, Vec3{1, 1, 1} + (scale - Vec3{1, 1, 1}) * in));
  writtenPosition_ = transform.LocalPosition();
  writtenRotation_ = transform.LocalRotation();
  writtenScale_ = transform.LocalScale();
}

}  // namespace platform
