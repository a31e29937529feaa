#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"
#include "platform/tween/ease.h"

namespace platform {
class Transform;
}

namespace Zorvik {

// A one-shot punch of an object's scale; each play restores the scale it started from.
class BumpScaleTween : public platform::Component {
 public:
  platform::Transform* target = nullptr;
  float time = 0;
  platform::Vec3 bumpScale;
  platform::Ease ease = platform::Ease::Linear;
  float delay = 0;
  platform::ListenerList<> onCompleted;

  void Play();
};

// A one-shot scale change to `scale`, or with `from` from `scale` back to the scale at the
// call.
class ScaleTween : public platform::Component {
 public:
  platform::Transform* target = nullptr;
  float time = 0;
  bool from = false;
  platform::Vec3 scale;
  platform::Ease ease = platform::Ease::Linear;
  float delay = 0;
  platform::ListenerList<> onCompleted;

  void Play();
};

}  // namespace Zorvik
