#pragma once

#include <string>

#include "framework/movement/animator_state.h"
#include "platform/scene/component.h"

namespace platform {
class Animator;
}

namespace Zorvik {

// Plays states on the player's animation component.
class AnimatorController : public platform::Component {
 public:
  platform::Animator* animator = nullptr;

  // The ready-made states, made on first use and kept for the run.
  static const AnimatorState& Running();
  static const AnimatorState& Idle();
  static const AnimatorState& AskForHelp();

  // Both fail with an error without an animator or for a state the animator lacks.
  void SetState(const IAnimatorState& state);
  void SetState(const std::string& state);

 private:
  platform::Animator& GetAnimator() const;
};

}  // namespace Zorvik
