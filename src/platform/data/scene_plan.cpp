/*
 * Records scene building as numbered steps and replays them into a new scene. The recording calls
 * append to separate lists, and Build runs these in three passes: objects and components first,
 * then field values, then checks for required fields. The numbers handed out while recording are
 * positions in the vectors that Build fills, so the replay has to keep the recorded order. Build
 * is const and keeps its working vectors local, so one plan can be replayed repeatedly.
 */
#include "platform/data/scene_plan.h"

#include <span>

#include "platform/data/field_application.h"
#include "platform/data/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

void ObjectSettings::ApplyTo(GameObject& object) const {
  if (name) object.SetName(*name);
  if (tag) object.SetTag(*tag);
  if (layer) object.SetLayer(*layer);
  if (active) object.SetActive(*active);
  Transform& t = object.GetTransform();
  if (position) t.SetLocalPosition(*position);
  if (rotation) t.SetLocalRotation(*rotation);
  if (scale) t.SetLocalScale(*scale);
}

// Returns the count before this object, so the first call gives 0 and the next gives 1. A parent
// must be recorded before its children: AddObject(-1), then AddObject(0), puts object 1 under
// object 0.
int ScenePlan::AddObject(int parent) {
  build_.emplace_back(MakeObject{parent});
  return objects_++;
}

void ScenePlan::SetUp(int object, ObjectSettings settings) { build_.emplace_back(Settle{object, std::move(settings)}); }

int ScenePlan::AddComponent(int object, const TypeInfo& type) {
  build_.emplace_back(MakeComponent{object, &type});
  // Kept by component number as well, because the field and required passes look the type up
  // without going through the build steps.
  componentTypes_.push_back(&type);
  return static_cast<int>(componentTypes_.size()) - 1;
}

void ScenePlan::Enable(int component, bool enabled) { build_.emplace_back(SetEnabled{component, enabled}); }

// Returns the size after the push, so template contexts start at 1 and 0 stays free for the scene
// file. The root is unknown here; SetTemplateRoot must supply it before Build uses it as an index.
int ScenePlan::AddTemplateContext(std::string file, std::shared_ptr<const void> keepAlive) {
  templates_.push_back({std::move(file), -1, std::move(keepAlive)});
  return static_cast<int>(templates_.size());
}

void ScenePlan::SetTemplateRoot(int context, int object) {
  // Context 1 is templates_[0]. Passing context 0 wraps to a huge index, which at() rejects with
  // an exception.
  templates_.at(static_cast<std::size_t>(context - 1)).root = object;
}

void ScenePlan::SetFields(int component, int context, const nlohmann::json& fields, StepsAt place) {
  fields_.push_back({component, context, &fields, place});
}

void ScenePlan::CheckRequired(int component, int context, StepsAt place) {
  required_.push_back({component, context, place});
}

std::unique_ptr<Scene> ScenePlan::Build(const std::string& name, const Clock& clock, const TypeRegistry& registry,
                                        AssetDatabase& assets) const {
  auto scene = std::make_unique<Scene>(name, clock);
  std::vector<GameObject*> objects;
  objects.reserve(static_cast<std::size_t>(objects_));
  std::vector<Component*> components;
  components.reserve(componentTypes_.size());
  struct Maker {
    Scene& scene;
    std::vector<GameObject*>& objects;
    std::vector<Component*>& components;
    void operator()(const MakeObject& step) const {
      Transform* parent = step.parent < 0 ? nullptr : &objects[static_cast<std::size_t>(step.parent)]->GetTransform();
      // The empty name lasts until a Settle step that carries a name replaces it.
      objects.push_back(&scene.CreateObject("", parent));
    }
    void operator()(const Settle& step) const { step.settings.ApplyTo(*objects[static_cast<std::size_t>(step.object)]); }
    void operator()(const MakeComponent& step) const {
      components.push_back(&objects[static_cast<std::size_t>(step.object)]->AddComponent(step.type->createComponent()));
    }
    void operator()(const SetEnabled& step) const {
      components[static_cast<std::size_t>(step.component)]->SetEnabled(step.enabled);
    }
  };
  const Maker make{*scene, objects, components};
  for (const Step& step : build_) std::visit(make, step);

  std::vector<LoadContext> contexts;
  contexts.reserve(templates_.size() + 1);
  // Goes in first so that a context number indexes this vector directly, with the templates
  // following from 1.
  contexts.emplace_back(file_, registry, &assets).SetScene(scene.get());
  for (const TemplateContext& t : templates_) {
    contexts.emplace_back(t.file, registry, &assets).SetTemplateRoot(objects[static_cast<std::size_t>(t.root)]);
  }
  const auto instance = [&](int component) {
    const TypeInfo& type = *componentTypes_[static_cast<std::size_t>(component)];
    return type.castComponent(*components[static_cast<std::size_t>(component)]);
  };
  // Puts the context back at the saved JSON path before each use, since one context serves many
  // fields.
  const auto at = [&](int context, StepsAt place) -> LoadContext& {
    LoadContext& found = contexts[static_cast<std::size_t>(context)];
    found.RestoreSegments(std::span(steps_).subspan(place.first, place.count));
    return found;
  };
  for (const FieldsAt& f : fields_) {
    ApplyFields(*componentTypes_[static_cast<std::size_t>(f.component)], instance(f.component), *f.fields,
                at(f.context, f.place));
  }
  // Runs after every field is set, so a required field is judged by its final value.
  for (const RequiredAt& r : required_) {
    CheckRequiredFields(*componentTypes_[static_cast<std::size_t>(r.component)], instance(r.component),
                        at(r.context, r.place));
  }
  return scene;
}

}  // namespace platform
