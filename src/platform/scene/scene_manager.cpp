#include "platform/scene/scene_manager.h"

#include "platform/data/scene_loader.h"

namespace platform {

SceneManager::~SceneManager() { Unload(); }

Event<const Scene&>& SceneManager::OnSceneUnloaded() {
  static Event<const Scene&> unloaded;
  return unloaded;
}

void SceneManager::Unload() {
  // A load the scene asked for goes with it: a session that ended on the frame of a retry
  // leaves no scene to come back at the next frame.
  pending_.clear();
  if (!active_) return;
  std::unique_ptr<Scene> old = std::move(active_);
  old->Unload();
  OnSceneUnloaded().Raise(*old);
}

Scene& SceneManager::Load(std::string_view name) {
  const std::string wanted(name);
  Unload();
  return Adopt(loader_.Load(wanted, clock_));
}

Scene& SceneManager::Adopt(std::unique_ptr<Scene> scene) {
  Unload();
  active_ = std::move(scene);
  active_->Activate();
  return *active_;
}

void SceneManager::ApplyPendingLoad() {
  if (pending_.empty()) return;
  const std::string name = std::move(pending_);
  pending_.clear();
  Load(name);
}

}  // namespace platform
