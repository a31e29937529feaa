#include "app/controls/runner_player.h"

#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace quillop::app {

namespace {

const platform::GameObject* FindTagged(const platform::GameObject& object, std::string_view tag) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (object.CompareTag(tag)) return &object;
  for (const auto& child : object.Children()) {
    if (const platform::GameObject* found = FindTagged(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

const platform::GameObject* FindRunnerPlayer(const platform::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (const platform::GameObject* found = FindTagged(*root, "Player")) return found;
  }
  return nullptr;
}

}  // namespace quillop::app
