#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class AssetDatabase;
class Clock;
class GameObject;
class Resources;
class Scene;
class ScenePlan;
class Template;
class Transform;
class TypeRegistry;

// Builds scenes and template clones from their JSON data. A scene file is
//   {"name": "stage", "objects": [object, ...]}
// where the name, if given, is the file's own (scenes/stage.json), the name the scene is
// loaded and reloaded by.
// and an object is
//   {"name": "Comedian", "tag": "Player", "layer": 3, "active": false,
//    "position": [0, 0, 2], "rotation": [0, 180, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Demo.Spinner", "enabled": true, "fields": {"speed": 90}}],
//    "children": [object, ...]}
// or a clone of a template with some of those keys replaced:
//   {"template": "templates/person", "name": "Person 3", "position": [1, 0, 4],
//    "components": [{"type": "Demo.Spinner", "fields": {"speed": 10}}]}
// where a component of a type the template already has gets those fields set, and any
// other is added. Keys starting with "#" are notes and ignored. Everything is checked:
// unknown keys, types, fields, methods, enum names and broken references are errors that
// name the file and the JSON path.
class SceneLoader {
 public:
  SceneLoader(const Resources& resources, const TypeRegistry& registry, AssetDatabase& assets)
      : resources_(resources), registry_(registry), assets_(assets) {}

  // The scene file "scenes/<name>.json", built but not yet live (see Scene::Activate).
  std::unique_ptr<Scene> Load(std::string_view name, const Clock& clock);
  // Builds the scene `name` from a document already read; `file` names it in errors.
  std::unique_ptr<Scene> Build(const nlohmann::json& document, const std::string& file,
                               const std::string& name, const Clock& clock);

  // Clones a template into a scene, under `parent` when given. In a live scene the clone
  // wakes (Awake, OnEnable) before this returns, with its fields already set.
  GameObject& Instantiate(Scene& scene, const Template& source, Transform* parent = nullptr);

  static std::string ScenePath(std::string_view name);

 private:
  // Builds, and writes down in `plan` (when given) what it did.
  std::unique_ptr<Scene> Build(const nlohmann::json& document, const std::string& file, const std::string& name,
                               const Clock& clock, ScenePlan* plan);

  const Resources& resources_;
  const TypeRegistry& registry_;
  AssetDatabase& assets_;
  // Parsed scene files by path: every level reloads the same scene, and the files do not
  // change while the game runs.
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> documents_;
  // How each scene file that built without an error was built, to build it again so.
  std::unordered_map<std::string, std::shared_ptr<const ScenePlan>> plans_;
};

}  // namespace platform
