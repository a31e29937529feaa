/*
 * Starts one-shot scale tweens from a component's fields and raises onCompleted when they finish.
 * Both Play methods first insist on a target, then hand the tween engine callbacks that point back
 * into the component.
 */
#include "framework/economy/scale_tweens.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"

namespace Zorvik {

namespace {
platform::Transform& RequireTarget(platform::Transform* target, const platform::Component& owner) {
  if (!target) throw std::runtime_error("\"" + owner.GetGameObject().Path() + "\" has no target to tween");
  return *target;
}
}  // namespace

void BumpScaleTween::Play() {
  platform::Transform& t = RequireTarget(target, *this);
  // Taken before the punch begins, so the callback can put back the exact scale.
  const platform::Vec3 start = t.LocalScale();
  platform::Transform* bumped = &t;
  platform::ListenerList<>* done = &onCompleted;
  platform::Engine::Current()
      .Tweens()
      .PunchScale(t, bumpScale, time, 10, 1.0f)
      .SetEase(ease)
      .SetDelay(delay)
      .OnComplete([bumped, start, done] {
        // Restored before listeners run, so they see the target at its resting scale.
        bumped->SetLocalScale(start);
        done->Invoke();
      });
}

void ScaleTween::Play() {
  platform::Transform& t = RequireTarget(target, *this);
  platform::ListenerList<>* done = &onCompleted;
  platform::Tween tween = platform::Engine::Current()
                              .Tweens()
                              .Scale(t, scale, time)
                              .SetEase(ease)
                              .SetDelay(delay)
                              .OnComplete([done] { done->Invoke(); });
  // With scale 0 and a target at 1, this makes it grow from 0 to 1 instead of shrinking to 0.
  if (from) tween.From();
}

}  // namespace Zorvik
