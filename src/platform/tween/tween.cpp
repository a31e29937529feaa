/*
 * Turns calls on a handle into reads and writes of the pooled core it names. Each call looks the
 * core up again through the engine, so a stale or empty handle finds null: queries then answer
 * false or 0, and setters return the handle unchanged. Settings are plain field writes, while
 * killing, completing and restarting are handed to the engine. Operations that belong to the
 * outermost tween pass through FindTopLevel, which throws for a nested one.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_engine.h"

namespace platform {

TweenCore* Tween::Find() const { return engine_ ? engine_->Live(*this) : nullptr; }

TweenCore* Tween::FindTopLevel(const char* operation) const {
  TweenCore* core = Find();
  if (core && core->Nested()) {
    throw std::logic_error(std::string("a tween nested in a sequence is played by its sequence: ") +
                           operation + " the sequence instead");
  }
  return core;
}

bool Tween::IsActive() const { return Find() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenCore* core = Find();
  if (!core || core->completed) return false;
  // A nested tween's own paused flag is not consulted: once started it counts as playing until it
  // completes, even while its sequence is paused.
  return core->Nested() ? core->started : !core->paused;
}

bool Tween::IsComplete() const {
  const TweenCore* core = Find();
  return core && core->completed;
}

double Tween::Elapsed() const {
  const TweenCore* core = Find();
  return core ? core->elapsed : 0.0;
}

double Tween::Duration() const {
  const TweenCore* core = Find();
  return core ? core->duration : 0.0;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenCore* core = Find()) {
    if (core->kind == TweenKind::Sequence) {
      throw std::logic_error("a sequence runs its timeline linearly: ease its tweens instead");
    }
    core->ease = ease;
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Written as a negation so that NaN is refused as well. The check precedes the lookup, so a bad
  // value throws even on a stale handle.
  if (!(seconds >= 0.0f) || std::isinf(seconds)) {
    throw std::invalid_argument("a tween's delay must be a finite number of seconds, at least 0; got " +
                                std::to_string(seconds));
  }
  if (TweenCore* core = FindTopLevel("delay")) {
    core->delay = seconds;
    // Before the start, the whole new delay replaces what was left: after 0.3 of a 0.5 second
    // wait, a delay of 1 waits a full second more. Once started, only the stored delay changes,
    // for RestartTop to use.
    if (!core->started) core->delayLeft = seconds;
  }
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (loops == 0 || loops < -1) {
    throw std::invalid_argument("loops must be -1 (forever) or at least 1; got " +
                                std::to_string(loops));
  }
  if (TweenCore* core = FindTopLevel("loop")) {
    core->loops = loops;
    core->loopType = type;
  }
  return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
  if (TweenCore* core = FindTopLevel("choose the clock of")) core->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween Tween::SetRecyclable(bool recyclable) const {
  if (TweenCore* core = Find()) core->recyclable = recyclable;
  return *this;
}

Tween Tween::SetTarget(const void* id, std::shared_ptr<const LifeToken> life) const {
  if (TweenCore* core = Find()) {
    core->target = id;
    core->life = std::move(life);
  }
  return *this;
}

Tween Tween::SetTarget(const Transform& transform) const {
  return SetTarget(&transform, transform.GetGameObject().Life());
}

Tween Tween::OnStart(TweenCallback callback) const {
  if (TweenCore* core = Find()) core->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
  if (TweenCore* core = Find()) core->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const {
  if (TweenCore* core = Find()) core->onComplete = std::move(callback);
  return *this;
}

Tween Tween::From() const {
  TweenCore* core = Find();
  if (!core) return *this;
  if (core->kind != TweenKind::Value) {
    throw std::logic_error("only a value tween can run from its end value");
  }
  if (core->started || core->captured) {
    throw std::logic_error("From() applies once, before the tween starts");
  }
  if (TweenDriver* driver = core->driver.Get()) driver->MakeFrom();
  // Marks the start as known: a second From() now throws, and RestartTop will write that start
  // back.
  core->captured = true;
  return *this;
}

void Tween::Kill(bool complete) const {
  TweenCore* core = FindTopLevel("kill");
  if (!core) return;
  // CompleteTop may already kill the tween. This outer scope keeps the slot from being freed when
  // CompleteTop's own scope closes, so that KillTop still sees the killed flag and does not queue
  // a freed slot.
  TweenEngine::Scope scope(*engine_);
  if (complete) engine_->CompleteTop(*core);
  engine_->KillTop(*core);
}

void Tween::Complete() const {
  if (TweenCore* core = FindTopLevel("complete")) engine_->CompleteTop(*core);
}

void Tween::Pause() const {
  if (TweenCore* core = FindTopLevel("pause")) core->paused = true;
}

void Tween::Play() const {
  if (TweenCore* core = FindTopLevel("play")) core->paused = false;
}

void Tween::Restart() const {
  TweenCore* core = FindTopLevel("restart");
  if (!core) return;
  TweenEngine::Scope scope(*engine_);
  engine_->RestartTop(*core);
}

}  // namespace platform
