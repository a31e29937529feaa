#pragma once

#include <memory>

#include "framework/feedback/haptics.h"
#include "platform/scene/component.h"

namespace Zorvik {

// The scene's way to the shared Haptics, taken when created in the scene (or at the first
// call that comes before that).
class HapticsManager : public platform::Component {
 public:
  std::shared_ptr<Zorvik::Haptics> haptics;

  Zorvik::Haptics& Haptics();
  void Heavy() { Haptics().Heavy(); }
  void Medium() { Haptics().Medium(); }
  void Light() { Haptics().Light(); }
  void Success() { Haptics().Success(); }
  void Failure() { Haptics().Failure(); }

 protected:
  void Awake() override { Haptics(); }
};

}  // namespace Zorvik
