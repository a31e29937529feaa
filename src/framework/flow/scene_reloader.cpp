/*
 * Requests a load of the active scene under its own name; with no active scene, nothing happens.
 */
#include "framework/flow/scene_reloader.h"

#include "platform/app/engine.h"
#include "platform/scene/scene_manager.h"

namespace Zorvik {

void SceneLoader::Reload() {
  platform::SceneManager& scenes = platform::Engine::Current().Scenes();
  if (platform::Scene* active = scenes.ActiveScene()) scenes.RequestLoad(active->Name());
}

}  // namespace Zorvik
