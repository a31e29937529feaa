#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"
#include "platform/data/load_context.h"

namespace platform {

class AssetDatabase;
class Clock;
class GameObject;
class Scene;
class TypeRegistry;
struct TypeInfo;

// An object's own settings as a data file gives them, each only when given.
struct ObjectSettings {
  std::optional<std::string> name;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  std::optional<Vec3> scale;

  void ApplyTo(GameObject& object) const;
};

// A saved JSON path: `count` steps from `first` in a store of them.
struct StepsAt {
  std::size_t first;
  std::size_t count;
};

// What building a scene file did, recorded the first time the file was built whole, so that
// the same scene is built again (every level reloads it) by repeating the steps instead of
// walking and checking its JSON once more. Only the field values are read again, in the same
// order and at the same JSON paths, as references among them resolve against the new
// scene's objects. Objects and components are numbered in the order they were made; a
// context is 0 for the scene file's own, else one of a template clone's.
class ScenePlan {
 public:
  ScenePlan(std::string file, std::shared_ptr<const nlohmann::json> document)
      : file_(std::move(file)), document_(std::move(document)) {}

  // Recording, in the order the build took each step.
  int AddObject(int parent);  // parent -1: at the scene's top
  void SetUp(int object, ObjectSettings settings);
  int AddComponent(int object, const TypeInfo& type);
  void Enable(int component, bool enabled);
  int AddTemplateContext(std::string file, std::shared_ptr<const void> keepAlive);
  void SetTemplateRoot(int context, int object);
  // After every object is made: the fields to set and the components to check, at paths
  // saved in `steps`.
  void SetFields(int component, int context, const nlohmann::json& fields, StepsAt place);
  void CheckRequired(int component, int context, StepsAt place);
  void SetSteps(std::vector<PathStep> steps) { steps_ = std::move(steps); }

  // The scene `name` built by repeating the recording.
  std::unique_ptr<Scene> Build(const std::string& name, const Clock& clock, const TypeRegistry& registry,
                               AssetDatabase& assets) const;

 private:
  struct MakeObject {
    int parent;
  };
  struct Settle {
    int object;
    ObjectSettings settings;
  };
  struct MakeComponent {
    int object;
    const TypeInfo* type;
  };
  struct SetEnabled {
    int component;
    bool enabled;
  };
  using Step = std::variant<MakeObject, Settle, MakeComponent, SetEnabled>;
  struct TemplateContext {
    std::string file;
    int root = -1;
    std::shared_ptr<const void> keepAlive;  // the template, whose JSON the steps point into
  };
  struct FieldsAt {
    int component;
    int context;
    const nlohmann::json* fields;
    StepsAt place;
  };
  struct RequiredAt {
    int component;
    int context;
    StepsAt place;
  };

  std::string file_;
  std::shared_ptr<const nlohmann::json> document_;
  std::vector<Step> build_;
  int objects_ = 0;
  std::vector<const TypeInfo*> componentTypes_;
  std::vector<TemplateContext> templates_;
  std::vector<FieldsAt> fields_;
  std::vector<RequiredAt> required_;
  std::vector<PathStep> steps_;
};

}  // namespace platform
