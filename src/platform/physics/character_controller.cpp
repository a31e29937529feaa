#include "platform/physics/character_controller.h"

#include <cmath>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/physics/physics_system.h"
#include "platform/time/clock.h"

namespace platform {
namespace {

// Motions shorter than this are done: Bullet cannot give them a direction.
constexpr float kMinMotion = 1e-6f;
// Contacts met by one pass before it gives up on the rest of its motion (a corner).
constexpr int kSlideIterations = 4;

}  // namespace

void CharacterController::Move(Vec3 displacement) {
  Transform& transform = GetTransform();
  const Vec3 start = transform.Position();
  Engine& engine = Engine::Current();
  const float step = engine.GetClock().FixedDeltaTime();
  if (Body() == kNoBody) {
    // No body (disabled, or no physics): nothing to collide with.
    transform.SetPosition(start + displacement);
    grounded_ = false;
    velocity_ = displacement / step;
    return;
  }

  const Vec3 horizontal{displacement.x, 0, displacement.z};
  const float wanted = Length(horizontal);
  bool blocked = false;
  bool ground = false;
  Vec3 position = Slide(start, horizontal, blocked, true);
  const float reached = Length(position - start);
  position = Slide(position, {0, displacement.y, 0}, ground, false);
  // Blocked on the ground: try again lifted by the step height, and keep that only when it
  // gets further and ends on ground no more than a step above the start.
  if (grounded_ && blocked && stepOffset > 0 && wanted > kMinMotion) {
    bool ignored = false;
    Vec3 stepped = Slide(start, {0, stepOffset, 0}, ignored, false);
    const float lift = stepped.y - start.y;
    stepped = Slide(stepped, horizontal, ignored, true);
    const float steppedReach = Length(Vec3{stepped.x - start.x, 0, stepped.z - start.z});
    bool steppedGround = false;
    stepped = Slide(stepped, {0, displacement.y - lift, 0}, steppedGround, false);
    if (steppedGround && steppedReach > reached + kMinMotion && stepped.y - start.y <= stepOffset) {
      position = stepped;
      ground = true;
    }
  }

  grounded_ = ground;
  velocity_ = (position - start) / step;
  transform.SetPosition(position);
  engine.Physics().SweepTriggers(*this, start, position);
  engine.Physics().SyncTransform(*this);
}

Vec3 CharacterController::Slide(Vec3 position, Vec3 motion, bool& groundHit, bool level) {
  PhysicsSystem& physics = Engine::Current().Physics();
  const float groundCos = std::cos(slopeLimit * kDegToRad);
  Vec3 remaining = motion;
  for (int i = 0; i < kSlideIterations && Length(remaining) > kMinMotion; ++i) {
    SceneHit hit;
    const Vec3 end = physics.SweepToContact(*this, position, remaining, skinWidth, hit);
    if (!hit.collider) return end;
    remaining = position + remaining - end;
    position = end;
    const bool ground = hit.normal.y >= groundCos;
    // A level pass reports being stopped at all; a vertical one, standing on ground.
    groundHit = groundHit || ground || level;
    // Standing on ground ends a downward motion rather than sliding down the slope.
    if (ground && remaining.y < 0) return position;
    // A level pass treats what it meets as a wall: a rounded bottom touching an edge would
    // otherwise ride up it as if it were a slope.
    const Vec3 normal = level ? Normalized(Vec3{hit.normal.x, 0, hit.normal.z}) : hit.normal;
    remaining -= normal * Dot(remaining, normal);
  }
  return position;
}

}  // namespace platform
