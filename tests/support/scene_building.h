#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/math.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace testing_support {

// A new object of the scene at a world position.
inline platform::GameObject& PlaceObject(platform::Scene& scene, const std::string& name, platform::Vec3 position) {
  platform::GameObject& object = scene.CreateObject(name);
  object.GetTransform().SetPosition(position);
  return object;
}

// Adds a component set up by `setup` before it joins the object, so before its Awake: what
// it makes when it wakes (a physics body, say) is made with those fields.
template <class T, class Setup>
T& AddComponent(platform::GameObject& object, Setup&& setup) {
  auto component = std::make_unique<T>();
  setup(*component);
  T& added = *component;
  object.AddComponent(std::move(component));
  return added;
}

}  // namespace testing_support
