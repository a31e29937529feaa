#include "framework/movement/follow_player.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/time/clock.h"

namespace Zorvik {
namespace {

// Turns a's direction towards b's by the fraction t of the angle between them and
// interpolates the length linearly.
platform::Vec3 Slerp(platform::Vec3 a, platform::Vec3 b, float t) {
  const float lengthA = platform::Length(a);
  const float lengthB = platform::Length(b);
  if (lengthA <= 0 || lengthB <= 0) return platform::Lerp(a, b, t);
  const platform::Vec3 from = a / lengthA;
  const platform::Vec3 to = b / lengthB;
  const float angle = std::acos(std::clamp(platform::Dot(from, to), -1.0f, 1.0f));
  const float length = lengthA + (lengthB - lengthA) * t;
  if (angle < 1e-6f) return from * length;
  platform::Vec3 axis = platform::Cross(from, to);
  if (platform::Length(axis) < 1e-6f) {
    // Opposite directions: any perpendicular axis turns one into the other.
    axis = platform::Cross(from, std::fabs(from.x) < 0.9f ? platform::Vec3::Right() : platform::Vec3::Up());
  }
  const platform::Quat turn = platform::Quat::AngleAxis(angle * t * platform::kRadToDeg, platform::Normalized(axis));
  return (turn * from) * length;
}

}  // namespace

void FollowPlayer::SetTarget(platform::Transform* value) {
  target = value;
  Track();
}

void FollowPlayer::Track() {
  tracked_ = target;
  trackedObject_ = target ? &target->GetGameObject() : nullptr;
}

void FollowPlayer::FixedUpdate() {
  // A target written straight into the field is taken up here.
  if (target != tracked_) Track();
  if (!target || !trackedObject_) return;
  const platform::Vec3 at = target->Position();
  const platform::Vec3 desired{folowX ? at.x + offset.x : offset.x, folowY ? at.y + offset.y : offset.y,
                               folowZ ? at.z + offset.z : offset.z};
  const float t = std::clamp(smoothSpeed * platform::Engine::Current().GetClock().FixedDeltaTime(), 0.0f, 1.0f);
  platform::Transform& self = GetTransform();
  self.SetPosition(t >= 1 ? desired : Slerp(self.Position(), desired, t));
}

}  // namespace Zorvik
