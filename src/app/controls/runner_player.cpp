/*
 * Asks the scene for the tagged player on each call, keeping no pointer.
 */
#include "app/controls/runner_player.h"

#include "platform/scene/scene_queries.h"

namespace quillop::app {

const platform::GameObject* FindRunnerPlayer(const platform::Scene& scene) {
  return platform::FindWithTag(scene, "Player");
}

}  // namespace quillop::app
