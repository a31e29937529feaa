/*
 * Builds animation states whose integer is the hash of their name.
 */
#include "framework/movement/animator_state.h"

#include "platform/animation/animator.h"

namespace Zorvik {

AnimatorState AnimatorState::Create(std::string name) {
  // Hashed first, because the move below gives name away.
  const std::int32_t hash = platform::Animator::StringToHash(name);
  return AnimatorState(std::move(name), hash);
}

}  // namespace Zorvik
