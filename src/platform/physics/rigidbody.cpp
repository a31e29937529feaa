/*
 * Integrates a body's velocity and moves its object once per physics step. Move targets and forces
 * are only recorded between steps; Step applies them and clears them, so a request acts in one
 * step. A dynamic body then goes through MoveDynamic, where PhysicsSystem sweeps its collider and
 * the surface hit corrects the velocity.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/physics/physics_system.h"

namespace platform {
namespace {

void RequireFinite(Vec3 v, const char* what) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
    throw std::invalid_argument(std::string("Rigidbody: ") + what + " must be finite");
  }
}

}  // namespace

void Rigidbody::OnEnable() { Engine::Current().Physics().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (Engine* engine = Engine::TryCurrent()) engine->Physics().RemoveBody(*this);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  RequireFinite(velocity, "velocity");
  velocity_ = velocity;
}

Vec3 Rigidbody::Position() const { return GetTransform().Position(); }

Quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::MovePosition(Vec3 position) {
  RequireFinite(position, "position");
  targetPosition_ = position;
  hasTargetPosition_ = true;
}

void Rigidbody::MoveRotation(Quat rotation) {
  targetRotation_ = rotation;
  hasTargetRotation_ = true;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  RequireFinite(force, "force");
  // Returns before the mass check, so a kinematic body of zero mass does not throw here.
  if (isKinematic) return;
  const bool perMass = mode == ForceMode::FORCE || mode == ForceMode::IMPULSE;
  // The negated comparison refuses a NaN mass too.
  if (perMass && !(mass > 0)) {
    throw std::invalid_argument("Rigidbody: mass must be positive to take a force, got " + std::to_string(mass));
  }
  const Vec3 change = perMass ? force / mass : force;
  if (mode == ForceMode::FORCE || mode == ForceMode::ACCELERATION) {
    force_ += change;
  } else {
    impulse_ += change;
  }
}

void Rigidbody::Step(float deltaTime, Vec3 gravity) {
  Transform& transform = GetTransform();
  if (isKinematic) {
    if (hasTargetPosition_) {
      // A kinematic body reports the speed of the move it was given.
      velocity_ = (targetPosition_ - transform.Position()) / deltaTime;
      transform.SetPosition(targetPosition_);
    } else {
      velocity_ = {};
    }
    if (hasTargetRotation_) transform.SetRotation(targetRotation_);
  } else {
    // Targets of a dynamic body are applied without a sweep; its velocity then carries it on from
    // there.
    if (hasTargetPosition_) transform.SetPosition(targetPosition_);
    if (hasTargetRotation_) transform.SetRotation(targetRotation_);
    if (useGravity) velocity_ += gravity * deltaTime;
    // With mass 2 and a step of 0.02, a FORCE of 10 is stored as 5 and adds 0.1, while an IMPULSE
    // of 10 adds the full 5.
    velocity_ += force_ * deltaTime + impulse_;
    // Dividing keeps strong drag from reversing the motion: drag 100 over 0.02 leaves a third of
    // the velocity.
    velocity_ *= 1.0f / (1.0f + std::max(drag, 0.0f) * deltaTime);
    MoveDynamic(deltaTime);
  }
  force_ = {};
  impulse_ = {};
  hasTargetPosition_ = false;
  hasTargetRotation_ = false;
}

void Rigidbody::MoveDynamic(float deltaTime) {
  Transform& transform = GetTransform();
  const Vec3 from = transform.Position();
  const Vec3 motion = velocity_ * deltaTime;
  Collider* collider = GetGameObject().GetComponent<Collider>();
  if (!collider || collider->Body() == kNoBody || collider->isTrigger) {
    transform.SetPosition(from + motion);
    return;
  }
  // Velocity (3, -4, 0) against normal (0, 1, 0) has dot product -4 and becomes (3, 0, 0). A
  // velocity already leaving the surface is unchanged, as min yields 0.
  SceneHit hit;
  const Vec3 end = Engine::Current().Physics().SweepToContact(*collider, from, motion, kContactSkin, hit);
  transform.SetPosition(end);
  // Stopped by a surface: the speed into it is gone, the speed along it stays.
  if (hit.collider) velocity_ -= hit.normal * std::min(Dot(velocity_, hit.normal), 0.0f);
}

}  // namespace platform
