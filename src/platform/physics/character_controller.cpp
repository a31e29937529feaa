#include "platform/physics/character_controller.h"

#include <cmath>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"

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
  Vec3 position = start;
  bool ignored = false;
  // Lift first so the sideways pass clears anything up to a step high; the last pass
  // lowers by the same amount again.
  float lift = 0;
  if (grounded_ && Length(horizontal) > kMinMotion && stepOffset > 0) {
    position = Slide(position, {0, stepOffset, 0}, ignored);
    lift = position.y - start.y;
  }
  position = Slide(position, horizontal, ignored);
  bool ground = false;
  position = Slide(position, {0, displacement.y - lift, 0}, ground);

  grounded_ = ground;
  velocity_ = (position - start) / step;
  transform.SetPosition(position);
  engine.Physics().SyncTransform(*this);
}

Vec3 CharacterController::Slide(Vec3 position, Vec3 motion, bool& groundHit) {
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
    groundHit = groundHit || ground;
    // Standing on ground ends a downward motion rather than sliding down the slope.
    if (ground && remaining.y < 0) return position;
    remaining -= hit.normal * Dot(remaining, hit.normal);
  }
  return position;
}

}  // namespace platform
