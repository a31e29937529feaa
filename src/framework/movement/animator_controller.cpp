/*
 * Plays animation states, by hash or by name, on one animator, and holds three ready-made states
 * shared by all controllers. Both SetState overloads go through GetAnimator, so a missing animator
 * ends in an exception that names the object before anything is played.
 */
#include "framework/movement/animator_controller.h"

#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

namespace {

// Made together, in this order, on the first use of any of them.
struct SharedStates {
  AnimatorState running = AnimatorState::Create("Running");
  AnimatorState idle = AnimatorState::Create("Idle");
  AnimatorState askForHelp = AnimatorState::Create("AskForHelp");
};

const SharedStates& States() {
  // A function-local static is built on the first call, so the hashing does not run during static
  // initialisation, where the order between source files is not fixed.
  static const SharedStates states;
  return states;
}

}  // namespace

const AnimatorState& AnimatorController::Running() { return States().running; }
const AnimatorState& AnimatorController::Idle() { return States().idle; }
const AnimatorState& AnimatorController::AskForHelp() { return States().askForHelp; }

platform::Animator& AnimatorController::GetAnimator() const {
  if (!animator) {
    throw std::logic_error("AnimatorController on \"" + GetGameObject().Path() + "\" has no animator");
  }
  return *animator;
}

void AnimatorController::SetState(const IAnimatorState& state) { GetAnimator().Play(state.State()); }

void AnimatorController::SetState(const std::string& state) { GetAnimator().Play(state); }

}  // namespace Zorvik
