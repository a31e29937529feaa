#pragma once

#include "framework/movement/generic_player.h"

namespace Zorvik::Quillop {

// The runner's player body: it dies on anything tagged "BadObject" as every GenericPlayer
// does, and the player feels the crash as the failure pattern (when haptics are on).
class RunnerPlayer : public GenericPlayer {
 public:
  void Die() override;
};

}  // namespace Zorvik::Quillop
