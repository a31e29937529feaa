#include "framework/core/service_container.h"

#include "platform/scene/scene_manager.h"

namespace Zorvik {

ServiceContainer& ServiceContainer::Instance() {
  static ServiceContainer instance;
  return instance;
}

ServiceContainer::ServiceContainer() {
  // Never unsubscribed: the container lives for the whole run.
  platform::SceneManager::OnSceneUnloaded().Subscribe<&ServiceContainer::OnSceneUnloaded>(*this);
}

void ServiceContainer::OnSceneUnloaded(const platform::Scene&) { Release(); }

void ServiceContainer::Release() {
  sceneObjects.clear();
  servicesSection.clear();
  commands.clear();
}

}  // namespace Zorvik
