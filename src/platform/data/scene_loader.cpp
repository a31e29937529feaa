/*
 * Builds scenes and template clones from JSON. Load repeats a recorded plan when the file has one;
 * otherwise it takes the cached document, or reads the file, and records a plan while building. A
 * Builder works in two passes: BuildObject recurses through objects, templates and components and
 * queues field values with their place in the file, then ApplyFields sets the values and checks
 * the required ones. Instantiate runs the same passes for one template in an existing scene,
 * keeping the root inactive until its fields are set.
 */
#include "platform/data/scene_loader.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/asset_database.h"
#include "platform/data/field_application.h"
#include "platform/data/field_codec.h"
#include "platform/data/json_file.h"
#include "platform/data/load_context.h"
#include "platform/data/scene_plan.h"
#include "platform/data/template.h"
#include "platform/data/type_registry.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

// Field values are applied once every object of the file exists, so references between
// objects resolve whatever their order in the file.
struct PendingFields {
  // None of these pointers own anything: the component, the JSON and the context must all stay
  // alive until ApplyFields has run.
  void* object;
  const TypeInfo* type;
  const nlohmann::json* fields;
  LoadContext* context;
  // A range in Builder::steps_, kept as offset and length because that vector may move its storage
  // as it grows.
  StepsAt place;
};

// A component built from data, and where the data last named it (a clone's entry for a
// component its template made): required fields are checked there, after every field is set.
struct PlacedComponent {
  void* instance;
  const TypeInfo* type;
  LoadContext* context;
  StepsAt place;
};

// Objects nest at most this deep, through children and templates together: building them
// recurses, and a file must not be able to exhaust the stack.
constexpr int kMaxObjectDepth = 64;

// Serves one build. RecordInto, HoldRootAsleep and EnterTemplate come before the first
// BuildObject, since plan numbers and the root are taken as objects are created. ApplyFields
// follows the last BuildObject, and Wake comes after that.
class Builder {
 public:
  Builder(Scene& scene, const TypeRegistry& registry, AssetDatabase& assets)
      : scene_(scene), registry_(registry), assets_(assets) {}

  // Keeps the first object built inactive until Wake(), so that in a live scene no Awake
  // runs before the fields are set.
  void HoldRootAsleep() { holdRoot_ = true; }
  // The template being cloned, so that a template that includes itself is refused.
  void EnterTemplate(const std::string& path) { templates_.push_back(path); }
  GameObject* Root() const { return root_; }
  void Wake() {
    // Uses the value the data gave, so a root with "active": false stays inactive; without the key
    // it is true.
    if (root_) root_->SetActive(rootActive_);
  }

  // Writes down every step of the build in `plan`, to repeat it later.
  void RecordInto(ScenePlan& plan, const LoadContext& context) {
    plan_ = &plan;
    // Number 0 stands for the file being built; template contexts get theirs from
    // AddTemplateContext.
    contextNumbers_[&context] = 0;
  }

  GameObject& BuildObject(const nlohmann::json& j, Transform* parent, LoadContext& context);
  // Sets every field read so far, then checks that no component lacks a required one.
  void ApplyFields();

 private:
  void CheckKeys(const nlohmann::json& j, LoadContext& context, bool isClone);
  void ApplyObjectSettings(const nlohmann::json& j, GameObject& object, LoadContext& context);
  void AddComponents(const nlohmann::json& list, GameObject& object, LoadContext& context,
                     bool mergeWithExisting);
  GameObject& BuildClone(const nlohmann::json& j, Transform* parent, LoadContext& context);
  StepsAt Save(const LoadContext& context);
  // Runs `work` with `context` back at `place`, then where it was.
  template <class Work>
  void At(LoadContext& context, StepsAt place, Work&& work);

  Scene& scene_;
  const TypeRegistry& registry_;
  AssetDatabase& assets_;
  // While recording: the plan, and the numbers it gives objects, components and contexts.
  ScenePlan* plan_ = nullptr;
  // Keyed by Transform because that is how BuildObject receives a parent.
  std::unordered_map<const Transform*, int> objectNumbers_;
  std::unordered_map<const void*, int> componentNumbers_;
  std::unordered_map<const LoadContext*, int> contextNumbers_;
  std::vector<PendingFields> pending_;
  std::vector<PlacedComponent> placed_;
  std::vector<PathStep> steps_;  // the saved paths, end to end
  std::vector<PathStep> current_;
  // Owned here because pending_ and placed_ point at these contexts long after BuildClone has
  // returned; the unique_ptr keeps each address fixed while the vector grows.
  std::vector<std::unique_ptr<LoadContext>> templateContexts_;
  std::vector<std::string> templates_;  // the templates being cloned, outermost first
  int depth_ = 0;
  bool holdRoot_ = false;
  // Stays null unless HoldRootAsleep was called, so in a scene build "active" takes effect with
  // the other settings.
  GameObject* root_ = nullptr;
  bool rootActive_ = true;
};

// The later steps look keys up by name and would pass over a misspelt one in silence, so unknown
// keys are refused here first. Keys starting with "#" are skipped and can hold notes.
void Builder::CheckKeys(const nlohmann::json& j, LoadContext& context, bool isClone) {
  static const char* const kKeys[] = {"name",  "tag",   "layer",      "active",  "position",
                                      "rotation", "scale", "components", "children", "template"};
  if (!j.is_object()) context.Fail("expected an object, got " + std::string(j.type_name()));
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    if (key.starts_with("#")) continue;
    bool known = false;
    for (const char* k : kKeys) known = known || key == k;
    if (!known) {
      auto scope = context.Key(key);
      context.Fail("unknown key \"" + key +
                   "\" (known: name, tag, layer, active, position, rotation, scale, components, "
                   "children, template)");
    }
  }
  // A clone may omit its name, since its template's root already had to have one or take it from a
  // template in turn.
  if (!isClone && !j.contains("name")) context.Fail("an object needs a \"name\"");
}

// Gathers the keys that are present into one ObjectSettings, which is applied to the object and
// then handed to the plan. For a clone this runs on the same object first with the template's keys
// and then with the clone's, so the clone's values come last.
void Builder::ApplyObjectSettings(const nlohmann::json& j, GameObject& object, LoadContext& context) {
  ObjectSettings settings;
  if (auto it = j.find("name"); it != j.end()) {
    auto scope = context.Key("name");
    std::string name;
    ReadValue(*it, name, context);
    if (name.empty() || name.find('/') != std::string::npos) {
      context.Fail("an object name must be non-empty and without '/'");
    }
    settings.name = std::move(name);
  }
  if (auto it = j.find("tag"); it != j.end()) {
    auto scope = context.Key("tag");
    std::string tag;
    ReadValue(*it, tag, context);
    settings.tag = std::move(tag);
  }
  if (auto it = j.find("layer"); it != j.end()) {
    auto scope = context.Key("layer");
    int layer = 0;
    ReadValue(*it, layer, context);
    if (layer < 0 || layer > 31) context.Fail("a layer is 0 to 31");
    settings.layer = layer;
  }
  if (auto it = j.find("active"); it != j.end()) {
    auto scope = context.Key("active");
    bool active = true;
    ReadValue(*it, active, context);
    // The held root must not wake here, so its value bypasses the settings and waits in
    // rootActive_ for Wake.
    if (&object == root_) {
      rootActive_ = active;
    } else {
      settings.active = active;
    }
  }
  if (auto it = j.find("position"); it != j.end()) {
    auto scope = context.Key("position");
    Vec3 p;
    ReadValue(*it, p, context);
    settings.position = p;
  }
  if (auto it = j.find("rotation"); it != j.end()) {
    auto scope = context.Key("rotation");
    Quat q;
    ReadValue(*it, q, context);
    settings.rotation = q;
  }
  if (auto it = j.find("scale"); it != j.end()) {
    auto scope = context.Key("scale");
    Vec3 s;
    // A single number scales all axes alike: 2 becomes {2, 2, 2}.
    if (it->is_number()) {
      float uniform = 1;
      ReadValue(*it, uniform, context);
      s = {uniform, uniform, uniform};
    } else {
      ReadValue(*it, s, context);
    }
    settings.scale = s;
  }
  settings.ApplyTo(object);
  // Comes after ApplyTo because the settings are moved away. BuildObject has already given the
  // object its number, which at() relies on.
  if (plan_) plan_->SetUp(objectNumbers_.at(&object.GetTransform()), std::move(settings));
}

// With mergeWithExisting, set for clones, an entry whose type the object already has changes that
// component instead of adding another. Without it each entry creates a component, even when a type
// repeats. Fields are only queued here; "enabled" is applied at once.
void Builder::AddComponents(const nlohmann::json& list, GameObject& object, LoadContext& context,
                            bool mergeWithExisting) {
  auto scope = context.Key("components");
  if (!list.is_array()) context.Fail("expected a list of components");
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto index = context.Index(i);
    const nlohmann::json& c = list[i];
    if (!c.is_object()) context.Fail("expected a component {\"type\", \"fields\"}");
    for (const auto& item : c.items()) {
      const std::string& key = item.key();
      if (key != "type" && key != "fields" && key != "enabled" && !key.starts_with("#")) {
        auto keyScope = context.Key(key);
        context.Fail("unknown key \"" + key + "\" in a component (known: type, enabled, fields)");
      }
    }
    auto typeIt = c.find("type");
    if (typeIt == c.end() || !typeIt->is_string()) context.Fail("a component needs a \"type\" name");
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const TypeInfo* type = registry_.Find(typeName);
    // A registered data asset has no castComponent, so its name is refused here as well.
    if (!type || !type->castComponent) {
      auto typeScope = context.Key("type");
      context.Fail("unknown component type \"" + typeName + "\"");
    }
    void* instance = nullptr;
    Component* component = nullptr;
    if (mergeWithExisting) {
      auto [found, life] = type->findOn(object);
      instance = found;
      if (found) {
        // findOn gives an untyped pointer to the concrete type, while SetEnabled needs the
        // Component. Casting each owned component the same way and comparing pointers finds the
        // match.
        for (const auto& owned : object.Components()) {
          if (type->castComponent(*owned) == found) component = owned.get();
        }
      }
    }
    if (instance) {
      // Its template placed it: the clone's entry is now the one that names it.
      auto placed = std::find_if(placed_.begin(), placed_.end(),
                                 [&](const PlacedComponent& p) { return p.instance == instance; });
      if (placed != placed_.end()) {
        *placed = {instance, type, &context, Save(context)};
      } else {
        placed_.push_back({instance, type, &context, Save(context)});
      }
    } else {
      if (!type->createComponent) {
        auto typeScope = context.Key("type");
        context.Fail(typeName + " cannot be created from data");
      }
      component = &object.AddComponent(type->createComponent());
      instance = type->castComponent(*component);
      placed_.push_back({instance, type, &context, Save(context)});
      // Only a created component gets a number; a clone entry that merges into it later looks up
      // this same one.
      if (plan_) componentNumbers_[instance] = plan_->AddComponent(objectNumbers_.at(&object.GetTransform()), *type);
    }
    if (auto enabledIt = c.find("enabled"); enabledIt != c.end()) {
      auto enabledScope = context.Key("enabled");
      bool enabled = true;
      ReadValue(*enabledIt, enabled, context);
      component->SetEnabled(enabled);
      if (plan_) plan_->Enable(componentNumbers_.at(instance), enabled);
    }
    if (auto fieldsIt = c.find("fields"); fieldsIt != c.end()) {
      auto fieldsScope = context.Key("fields");
      if (!fieldsIt->is_object()) context.Fail("expected an object of fields");
      // Saved while the "fields" scope is open, so errors read like
      // "$.objects[2].components[0].fields". A template's fields are queued before its clone's,
      // and ApplyFields keeps that order, so the clone's value for the same field wins.
      pending_.push_back({instance, type, &*fieldsIt, &context, Save(context)});
    }
  }
}

// Builds the template's object directly under the clone's parent, with no wrapper object, and
// returns its root. The caller then applies the clone's own settings and components on top.
GameObject& Builder::BuildClone(const nlohmann::json& j, Transform* parent, LoadContext& context) {
  auto scope = context.Key("template");
  std::string path;
  ReadValue(j.at("template"), path, context);
  auto source = assets_.Load<Template>(path, context);
  // Only templates still being built are listed. If A clones B and B clones A, the list is A, B
  // when A comes up again, and the message shows "A -> B -> A".
  if (const auto first = std::find(templates_.begin(), templates_.end(), path); first != templates_.end()) {
    std::string cycle;
    for (auto it = first; it != templates_.end(); ++it) cycle += *it + " -> ";
    context.Fail("template \"" + path + "\" includes itself: " + cycle + path);
  }
  templates_.push_back(path);
  // The template gets a context of its own, so errors inside it name its file and its references
  // stay below its root. Fields in the clone's entry keep the outer context.
  auto templateContext = std::make_unique<LoadContext>(source->File(), registry_, &assets_);
  LoadContext& inner = *templateContext;
  templateContexts_.push_back(std::move(templateContext));
  const int number = plan_ ? plan_->AddTemplateContext(source->File(), source) : 0;
  if (plan_) contextNumbers_[&inner] = number;
  // Paths inside the template's file start at "$.template".
  auto innerScope = inner.Key("template");
  GameObject& root = BuildObject(source->Object(), parent, inner);
  // The root exists only now, which is early enough: component fields, and the references in them,
  // are not read before ApplyFields.
  inner.SetTemplateRoot(&root);
  if (plan_) plan_->SetTemplateRoot(number, objectNumbers_.at(&root.GetTransform()));
  // Taken off again so that siblings may clone the same template.
  templates_.pop_back();
  return root;
}

// Builds one object and everything below it, parents before children. A clone's object comes
// complete from BuildClone; after that both kinds take the same path, first settings, then
// components, then children.
GameObject& Builder::BuildObject(const nlohmann::json& j, Transform* parent, LoadContext& context) {
  const bool isClone = j.is_object() && j.contains("template");
  // A clone is one object with its template's root, counted there.
  if (!isClone && depth_ == kMaxObjectDepth) {
    // depth_ counts the objects already open above this one, so 64 nested levels pass with depth_
    // 0 to 63 and the 65th is refused.
    context.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  }
  // The destructor gives the level back on every way out, including an exception from Fail.
  struct Nesting {
    int& depth;
    int step;
    Nesting(int& d, int s) : depth(d), step(s) { depth += step; }
    ~Nesting() { depth -= step; }
  } nesting(depth_, isClone ? 0 : 1);
  CheckKeys(j, context, isClone);
  if (isClone && j.contains("children")) {
    auto scope = context.Key("children");
    context.Fail("a template clone cannot add children");
  }
  GameObject* created = nullptr;
  if (isClone) {
    created = &BuildClone(j, parent, context);
  } else {
    created = &scene_.CreateObject("", parent);
    // -1 marks an object without a parent. While recording, a parent is created and numbered
    // before its children, so at() finds it.
    if (plan_) objectNumbers_[&created->GetTransform()] = plan_->AddObject(parent ? objectNumbers_.at(parent) : -1);
    // Templates nested at the root reach this branch as well, so the root is the first object
    // really created. It goes inactive before any component is added.
    if (holdRoot_ && !root_) {
      root_ = created;
      created->SetActive(false);
    }
  }
  GameObject& object = *created;
  ApplyObjectSettings(j, object, context);
  if (auto it = j.find("components"); it != j.end()) AddComponents(*it, object, context, isClone);
  if (auto it = j.find("children"); it != j.end()) {
    auto scope = context.Key("children");
    if (!it->is_array()) context.Fail("expected a list of objects");
    for (std::size_t i = 0; i < it->size(); ++i) {
      auto index = context.Index(i);
      BuildObject((*it)[i], &object.GetTransform(), context);
    }
  }
  return object;
}

// Copies the current path to the end of steps_, because the context's own path changes as scopes
// close. With 5 steps stored and a path of 4, the result is {5, 4} and the next path starts at 9.
StepsAt Builder::Save(const LoadContext& context) {
  const std::vector<PathStep>& steps = context.Segments();
  const StepsAt place{steps_.size(), steps.size()};
  steps_.insert(steps_.end(), steps.begin(), steps.end());
  return place;
}

// The old path waits in current_, a single buffer, so the work passed in must not call At itself.
template <class Work>
void Builder::At(LoadContext& context, StepsAt place, Work&& work) {
  current_.assign(context.Segments().begin(), context.Segments().end());
  context.RestoreSegments(std::span(steps_).subspan(place.first, place.count));
  work();
  context.RestoreSegments(current_);
}

void Builder::ApplyFields() {
  // The plan is filled before the queues are emptied. It gets numbers in place of object pointers,
  // since a later build makes other objects, and the saved steps that each place indexes into.
  if (plan_) {
    for (const PendingFields& p : pending_) {
      plan_->SetFields(componentNumbers_.at(p.object), contextNumbers_.at(p.context), *p.fields, p.place);
    }
    for (const PlacedComponent& p : placed_) {
      plan_->CheckRequired(componentNumbers_.at(p.instance), contextNumbers_.at(p.context), p.place);
    }
    plan_->SetSteps(steps_);
  }
  for (const PendingFields& p : pending_) {
    // The namespace is spelled out because the plain name would find Builder's own ApplyFields,
    // which takes no arguments.
    At(*p.context, p.place, [&] { platform::ApplyFields(*p.type, p.object, *p.fields, *p.context); });
  }
  pending_.clear();
  // A second loop, run after every field is set, so a template may leave a required field empty
  // for its clone to fill.
  for (const PlacedComponent& p : placed_) {
    At(*p.context, p.place, [&] { CheckRequiredFields(*p.type, p.instance, *p.context); });
  }
  placed_.clear();
  // Cleared last, since both loops read their places from it.
  steps_.clear();
}

}  // namespace

// The name "Menu" gives "scenes/Menu.json", which also serves as the key of both caches.
std::string SceneLoader::ScenePath(std::string_view name) {
  return "scenes/" + std::string(name) + ".json";
}

std::unique_ptr<Scene> SceneLoader::Load(std::string_view name, const Clock& clock) {
  const std::string file = ScenePath(name);
  if (auto planned = plans_.find(file); planned != plans_.end()) {
    return planned->second->Build(std::string(name), clock, registry_, assets_);
  }
  auto cached = documents_.find(file);
  if (cached == documents_.end()) {
    // Checked before reading so that the error can name the scene asked for.
    if (!resources_.Exists(file)) throw DataError(file + ": no such scene \"" + std::string(name) + "\"");
    // A file that cannot be read or parsed throws before anything is cached.
    cached = documents_.emplace(file, std::make_shared<const nlohmann::json>(ReadJsonFile(resources_, file))).first;
  }
  auto plan = std::make_shared<ScenePlan>(file, cached->second);
  auto scene = Build(*cached->second, file, std::string(name), clock, plan.get());
  // Stored only after a complete build: if Build throws, the parsed document stays cached but no
  // half-recorded plan is kept, and the next Load builds from the document again.
  plans_.emplace(file, std::move(plan));
  return scene;
}

std::unique_ptr<Scene> SceneLoader::Build(const nlohmann::json& document, const std::string& file,
                                          const std::string& name, const Clock& clock) {
  // Without a plan, nothing about this build is recorded.
  return Build(document, file, name, clock, nullptr);
}

std::unique_ptr<Scene> SceneLoader::Build(const nlohmann::json& document, const std::string& file,
                                          const std::string& name, const Clock& clock, ScenePlan* plan) {
  LoadContext context(file, registry_, &assets_);
  if (!document.is_object()) context.Fail("expected a scene object {\"name\", \"objects\"}");
  for (const auto& item : document.items()) {
    const std::string& key = item.key();
    if (key != "name" && key != "objects" && !key.starts_with("#")) {
      auto scope = context.Key(key);
      context.Fail("unknown key \"" + key + "\" (known: name, objects)");
    }
  }
  if (auto it = document.find("name"); it != document.end()) {
    auto scope = context.Key("name");
    std::string given;
    ReadValue(*it, given, context);
    // The "name" key is optional, but when given it must equal the name the scene is loaded under.
    if (given != name) context.Fail("the scene is named \"" + given + "\" but its file is " + file);
  }
  auto scene = std::make_unique<Scene>(name, clock);
  // Must come before ApplyFields, where object references are looked up in this scene.
  context.SetScene(scene.get());
  Builder builder(*scene, registry_, assets_);
  if (plan) builder.RecordInto(*plan, context);
  if (auto it = document.find("objects"); it != document.end()) {
    auto scope = context.Key("objects");
    if (!it->is_array()) context.Fail("expected a list of objects");
    for (std::size_t i = 0; i < it->size(); ++i) {
      auto index = context.Index(i);
      // A null parent puts the object at the scene's top level. One Builder handles them all, so a
      // field in objects[0] can refer to objects[5].
      builder.BuildObject((*it)[i], nullptr, context);
    }
  }
  builder.ApplyFields();
  return scene;
}

// Returns the new root after its fields are set and checked. When building or checking fails, what
// was built so far is destroyed and the error passed on, so the scene keeps no partial clone.
GameObject& SceneLoader::Instantiate(Scene& scene, const Template& source, Transform* parent) {
  LoadContext context(source.File(), registry_, &assets_);
  auto scope = context.Key("template");
  Builder builder(scene, registry_, assets_);
  builder.HoldRootAsleep();
  // BuildObject starts from the template's content without passing BuildClone, so the cycle check
  // would otherwise miss this outermost template.
  if (!source.AssetPath().empty()) builder.EnterTemplate(source.AssetPath());
  try {
    GameObject& root = builder.BuildObject(source.Object(), parent, context);
    // References in the fields resolve from this root, so it has to be set before ApplyFields.
    context.SetTemplateRoot(&root);
    builder.ApplyFields();
  } catch (...) {
    // The root is noted as soon as it is created, so it is known even when BuildObject never
    // returns. It is null when the failure came before the first object.
    if (GameObject* partial = builder.Root()) scene.DestroyImmediate(*partial);
    throw;
  }
  builder.Wake();
  return *builder.Root();
}

}  // namespace platform
