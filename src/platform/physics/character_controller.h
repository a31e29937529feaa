#pragma once

#include "platform/physics/collider.h"

namespace platform {

// An upright capsule moved only by Move: collision-aware, it slides along what it runs into,
// climbs steps up to stepOffset and keeps skinWidth away from solid bodies. Triggers it passes
// within one move count as touched in that step, however thin they are. Sideways motion
// stays level (what it meets is a wall); slopes are climbed through the step lift, so a move
// rises at most stepOffset per call. Trigger volumes
// are no walls to it, but its body meets them and reports the contacts.
class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  float skinWidth = 0.08f;
  float stepOffset = 0.3f;
  float slopeLimit = 45;  // degrees; steeper surfaces are walls, not ground

  Shape LocalShape() const override { return Shape::Capsule(radius, height, center); }

  // Moves the object by `displacement` in world space as far as the solid world lets it.
  void Move(Vec3 displacement);

  // Whether the last Move ended on ground.
  bool isGrounded() const { return grounded_; }
  // The last Move's actual displacement per fixed step length.
  Vec3 velocity() const { return velocity_; }

 private:
  // Slides from `position` along `motion`; returns the end point. A `level` pass stays level
  // and sets `stopped` when anything stopped it; another sets it when ground stopped it.
  Vec3 Slide(Vec3 position, Vec3 motion, bool& stopped, bool level);

  bool grounded_ = false;
  Vec3 velocity_;
};

}  // namespace platform
