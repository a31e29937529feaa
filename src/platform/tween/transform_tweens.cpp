// Tweens of a transform's position, rotation and scale, bound to the transform.
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_engine.h"

namespace platform {

// Ties the tween's core to the transform and to its game object's Life(). The getters and setters
// below capture a bare pointer, which does not keep the transform alive, so each new kind of
// transform tween needs this call too.
void TweenEngine::Bind(std::uint32_t index, const Transform& transform) {
  TweenCore& core = Core(index);
  core.target = &transform;
  core.life = transform.GetGameObject().Life();
}

Tween TweenEngine::Move(Transform& transform, Vec3 worldPosition, float duration) {
  // Captured by value as a pointer, so the lambdas do not refer to this function's parameter after
  // it returns.
  Transform* t = &transform;
  Tween tween = To([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); },
                   worldPosition, duration);
  // Has to follow To, which supplies the index of the core to bind.
  Bind(tween.index_, transform);
  return tween;
}

Tween TweenEngine::MoveLocal(Transform& transform, Vec3 localPosition, float duration) {
  Transform* t = &transform;
  // Getter, setter and target must all be in the same space, here the parent's; mixing in a world
  // value would make the tween head for the wrong place.
  Tween tween = To([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
                   localPosition, duration);
  Bind(tween.index_, transform);
  return tween;
}

Tween TweenEngine::Rotate(Transform& transform, Quat worldRotation, float duration) {
  Transform* t = &transform;
  // The target is brought to unit length first, so a caller may pass a quaternion that is not
  // normalised.
  Tween tween = To([t] { return t->Rotation(); }, [t](Quat q) { t->SetRotation(q); },
                   Normalized(worldRotation), duration);
  Bind(tween.index_, transform);
  return tween;
}

Tween TweenEngine::Rotate(Transform& transform, Vec3 worldEulerDegrees, float duration,
                          RotateMode mode) {
  // Shortest goes through quaternions, where 360 degrees is the same orientation as 0 and gives no
  // turn.
  if (mode == RotateMode::Shortest) {
    return Rotate(transform, Quat::Euler(worldEulerDegrees), duration);
  }
  // Here the three angles are tweened as plain numbers, so going from 0 to 360 makes a full turn.
  // The start is whatever EulerAngles() reports: from 350 to 10 the angle runs back through 340
  // degrees instead of on through 20.
  Transform* t = &transform;
  Tween tween = To([t] { return t->EulerAngles(); },
                   [t](Vec3 degrees) { t->SetRotation(Quat::Euler(degrees)); }, worldEulerDegrees,
                   duration);
  Bind(tween.index_, transform);
  return tween;
}

Tween TweenEngine::RotateLocal(Transform& transform, Quat localRotation, float duration) {
  Transform* t = &transform;
  Tween tween = To([t] { return t->LocalRotation(); }, [t](Quat q) { t->SetLocalRotation(q); },
                   Normalized(localRotation), duration);
  Bind(tween.index_, transform);
  return tween;
}

// Makes the same choice as Rotate, but reads and writes the angles relative to the parent.
Tween TweenEngine::RotateLocal(Transform& transform, Vec3 localEulerDegrees, float duration,
                               RotateMode mode) {
  if (mode == RotateMode::Shortest) {
    return RotateLocal(transform, Quat::Euler(localEulerDegrees), duration);
  }
  Transform* t = &transform;
  Tween tween = To([t] { return t->LocalEulerAngles(); },
                   [t](Vec3 degrees) { t->SetLocalEulerAngles(degrees); }, localEulerDegrees,
                   duration);
  Bind(tween.index_, transform);
  return tween;
}

Tween TweenEngine::Scale(Transform& transform, Vec3 localScale, float duration) {
  Transform* t = &transform;
  Tween tween = To([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                   localScale, duration);
  Bind(tween.index_, transform);
  return tween;
}

// All three axes head for the same value, so a scale of (1, 2, 1) tweened to 1.5 ends uniform at
// (1.5, 1.5, 1.5).
Tween TweenEngine::Scale(Transform& transform, float uniformScale, float duration) {
  return Scale(transform, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

// `punch` is an offset from the starting scale, not a target: 0.2 on an axis at scale 1 first
// peaks at 1.2, and the axis ends back at 1.
Tween TweenEngine::PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                              float elasticity) {
  Transform* t = &transform;
  Tween tween = Punch([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                      punch, duration, vibrato, elasticity);
  Bind(tween.index_, transform);
  return tween;
}

// The offset is applied to the local position, so it runs along the parent's axes and not the
// world's.
Tween TweenEngine::PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                                 float elasticity) {
  Transform* t = &transform;
  Tween tween = Punch([t] { return t->LocalPosition(); },
                      [t](Vec3 v) { t->SetLocalPosition(v); }, punch, duration, vibrato,
                      elasticity);
  Bind(tween.index_, transform);
  return tween;
}

Tween TweenEngine::PunchRotation(Transform& transform, Vec3 punchDegrees, float duration,
                                 int vibrato, float elasticity) {
  // Checked before Allocate, so that refused arguments leave no half-built tween behind.
  CheckPunch(vibrato, elasticity);
  Transform* t = &transform;
  auto get = [t] { return t->LocalRotation(); };
  auto set = [t](Quat q) { t->SetLocalRotation(q); };
  // The value is a quaternion but the punch is in degrees, so the offset is composed by
  // multiplication instead of added. The order matters: with the factors swapped, the punch would
  // turn about different axes.
  auto turn = [](Quat start, Vec3 degrees) { return start * Quat::Euler(degrees); };
  const std::uint32_t index = Allocate(TweenKind::Value, duration);
  TweenCore& core = Core(index);
  // Allocate is not told of an ease, so the punch default is set here.
  core.ease = kDefaultPunchEase;
  // The driver holds its own copies of the three lambdas, whose types can only be named through
  // decltype.
  core.driver.Emplace<PunchDriver<Quat, decltype(get), decltype(set), decltype(turn)>>(
      get, set, turn, punchDegrees, vibrato, elasticity);
  Bind(index, transform);
  return Handle(index);
}

}  // namespace platform
