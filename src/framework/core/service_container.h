#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "framework/core/command.h"
#include "framework/core/service_attribute.h"
#include "platform/app/engine.h"
#include "platform/core/life.h"
#include "platform/core/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_manager.h"

namespace Zorvik {

// The one place where services, scene components and commands are found by type.
// App-lifetime services live for the whole run; section services, commands and the cache
// of scene components are forgotten at every scene unload. The container holds every
// service with shared ownership: a holder that kept a forgotten object goes on with a live,
// detached one.
class ServiceContainer {
 public:
  static ServiceContainer& Instance();

  ServiceContainer(const ServiceContainer&) = delete;
  ServiceContainer& operator=(const ServiceContainer&) = delete;

  template <class T>
  std::shared_ptr<T> GetSingle() {
    return GetOrCreate<T>(services);
  }

  template <class T>
  std::shared_ptr<T> GetSingleBySection() {
    return GetOrCreate<T>(servicesSection);
  }

  template <class T>
  std::shared_ptr<T> GetInstance() {
    static_assert(std::derived_from<T, IService>, "a service implements IService");
    return std::make_shared<T>();
  }

  // The first active component of type T in the loaded scenes, remembered until the next
  // scene unload, also when there is none. A remembered component that has been destroyed
  // reads as none.
  template <class T>
    requires std::derived_from<T, platform::Component>
  T* GetFromScene() {
    const std::type_index key(typeid(T));
    auto it = sceneObjects.find(key);
    if (it == sceneObjects.end()) {
      it = sceneObjects.emplace(key, platform::Ref<platform::Component>(FindInScene<T>())).first;
    }
    return static_cast<T*>(it->second.Get());
  }

  template <class T>
    requires std::derived_from<T, ICommand<>>
  std::shared_ptr<T> GetCommandBySection() {
    const std::type_index key(typeid(T));
    auto it = commands.find(key);
    if (it == commands.end()) it = commands.emplace(key, std::make_shared<T>()).first;
    return std::static_pointer_cast<T>(it->second);
  }

  // Lookup by the type's mark; a type without one is an error.
  template <class T>
  std::shared_ptr<T> Resolve() {
    const std::type_index key(typeid(T));
    ServiceType kind;
    if (auto it = servicesTypes.find(key); it != servicesTypes.end()) {
      kind = it->second;
    } else {
      constexpr auto mark = ServiceAttributeOf<T>();
      if (!mark) throw std::runtime_error(platform::TypeName<T>() + " do not implements ServiceAttribute");
      kind = mark->serviceType;
      servicesTypes.emplace(key, kind);
    }
    switch (kind) {
      case ServiceType::SINGLE:
        return GetSingle<T>();
      case ServiceType::INSTANCE:
        return GetInstance<T>();
      default:
        return GetSingleBySection<T>();
    }
  }

  template <class T>
  static std::shared_ptr<T> GetService() {
    return Instance().Resolve<T>();
  }

 private:
  ServiceContainer();
  void Release();
  void OnSceneUnloaded(const platform::Scene& scene);
  void OnEngineStopped();

  template <class T>
  static T* FindInScene();

  template <class T>
  std::shared_ptr<T> GetOrCreate(std::unordered_map<std::type_index, std::shared_ptr<IService>>& map) {
    static_assert(std::derived_from<T, IService>, "a service implements IService");
    const std::type_index key(typeid(T));
    if (auto it = map.find(key); it != map.end()) return std::static_pointer_cast<T>(it->second);
    // The constructor may fetch other services, even this one: keep the first one stored.
    auto created = std::make_shared<T>();
    auto [it, inserted] = map.emplace(key, created);
    return std::static_pointer_cast<T>(it->second);
  }

  std::unordered_map<std::type_index, platform::Ref<platform::Component>> sceneObjects;
  std::unordered_map<std::type_index, std::shared_ptr<IService>> services;
  std::unordered_map<std::type_index, std::shared_ptr<IService>> servicesSection;
  std::unordered_map<std::type_index, ServiceType> servicesTypes;
  std::unordered_map<std::type_index, std::shared_ptr<ICommand<>>> commands;
};

template <class T>
T* ServiceContainer::FindInScene() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  return engine ? engine->Scenes().FindObjectOfType<T>() : nullptr;
}

}  // namespace Zorvik
