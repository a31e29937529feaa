#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/scene.h"

namespace platform {

class Clock;
class SceneLoader;

// Holds the active scene and replaces it by name. A load asked for during a frame happens
// when the next frame begins, so no component is torn down while it runs and the frame
// in between still shows the scene that asked.
class SceneManager {
 public:
  SceneManager(SceneLoader& loader, const Clock& clock) : loader_(loader), clock_(clock) {}
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  ~SceneManager();

  // Raised after a scene has been torn down, before the next one is built. One list for the
  // whole process, as the service layers above subscribe once and outlive any engine.
  static Event<const Scene&>& OnSceneUnloaded();

  // Unloads the active scene, then builds and wakes the named one.
  Scene& Load(std::string_view name);
  // Takes an already built scene (tests, tools) as the active one, and wakes it.
  Scene& Adopt(std::unique_ptr<Scene> scene);
  void RequestLoad(std::string name) { pending_ = std::move(name); }
  bool HasPendingLoad() const { return !pending_.empty(); }
  // Carries out a requested load; the main loop calls it as each frame begins.
  void ApplyPendingLoad();
  // Unloads the active scene and drops a load it asked for.
  void Unload();

  Scene* ActiveScene() const { return active_.get(); }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    return active_ ? active_->FindObjectOfType<T>(includeInactive) : nullptr;
  }

 private:
  SceneLoader& loader_;
  const Clock& clock_;
  std::unique_ptr<Scene> active_;
  std::string pending_;
};

}  // namespace platform
