#include "game/runner/runner_player.h"

#include "framework/core/service_container.h"
#include "framework/feedback/haptics.h"

namespace Zorvik::Quillop {

void RunnerPlayer::Die() {
  GenericPlayer::Die();
  ServiceContainer::Instance().GetSingle<Haptics>()->Failure();
}

}  // namespace Zorvik::Quillop
