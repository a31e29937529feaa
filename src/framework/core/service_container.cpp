#include "framework/core/service_container.h"

#include "platform/scene/scene_manager.h"

namespace Zorvik {

ServiceContainer& ServiceContainer::Instance() {
  static ServiceContainer instance;
  return instance;
}

ServiceContainer::ServiceContainer() {
  // Never unsubscribed: the container lives as long as the process.
  platform::SceneManager::OnSceneUnloaded().Subscribe<&ServiceContainer::OnSceneUnloaded>(*this);
  platform::Engine::OnStopped().Subscribe<&ServiceContainer::OnEngineStopped>(*this);
}

void ServiceContainer::OnSceneUnloaded(const platform::Scene&) { Release(); }

void ServiceContainer::OnEngineStopped() {
  Release();
  // The app-lifetime services live as long as the engine they were made on. Moved out
  // first: a service's destructor may look another one up.
  auto stopped = std::move(services);
  services.clear();
  servicesTypes.clear();
  stopped.clear();
}

void ServiceContainer::Release() {
  sceneObjects.clear();
  servicesSection.clear();
  commands.clear();
}

}  // namespace Zorvik
