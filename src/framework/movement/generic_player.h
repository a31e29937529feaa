#pragma once

#include "framework/movement/i_mortal.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Zorvik {

class AnimatorController;

// A mortal player body: touching anything tagged "BadObject", through a solid collision or
// a trigger volume, kills it. Dying has no guard: every call plays "Fall", sets GAME_OVER and
// raises OnDie again. Games derive their player from it; it also serves as is.
class GenericPlayer : public platform::Component, public IMortal {
 public:
  static constexpr const char* BadObjectTag = "BadObject";

  AnimatorController* animatorController = nullptr;
  platform::Event<> OnDie;

  // Plays "Fall" (when an animator controller is set), sets GAME_OVER on the scene's game
  // state manager (when there is one), then raises OnDie.
  void Die() override;

 protected:
  void OnCollisionEnter(platform::Collider& other) override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace Zorvik
