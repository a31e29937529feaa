/*
 * Looks up registered types by name or C++ type, and fields and methods by name within a type.
 * Reads, emptiness tests and method binding first walk an object pointer through its recorded
 * upcasts, then call the plain function stored in the entry. The constructor registers GameObject
 * itself, with SetActive as its one method.
 */
#include "platform/data/type_registry.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/data/load_context.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {
// Applies the casts in order, each taking the previous one's result. A base may sit at a different
// address within the object, so the void pointer can't simply be reused; an empty list returns it
// unchanged.
void* Reach(void* object, const std::vector<Upcast>& upcasts) {
  for (Upcast upcast : upcasts) object = upcast(object);
  return object;
}
}  // namespace

void FieldInfo::Read(void* object, const nlohmann::json& value, LoadContext& context) const {
  read(*this, Reach(object, upcasts), value, context);
}

bool FieldInfo::IsEmpty(const void* object) const {
  // The casts only move between bases of one object; nothing is written through them.
  return isEmpty && isEmpty(*this, Reach(const_cast<void*>(object), upcasts));
}

std::function<void(const void*)> MethodInfo::Bind(void* target, const nlohmann::json* fixed,
                                                  LoadContext& context) const {
  return bind(Reach(target, upcasts), fixed, context);
}

// A linear search in which the first match wins; null means the type has no such field.
const FieldInfo* TypeInfo::Field(std::string_view fieldName) const {
  for (const FieldInfo& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::Method(std::string_view methodName) const {
  for (const MethodInfo& m : methods) {
    if (m.name == methodName) return &m;
  }
  return nullptr;
}

TypeRegistry::TypeRegistry() {
  // The scene object itself, so that listener lists can switch objects on and off.
  TypeInfo object{{}, "GameObject", std::type_index(typeid(GameObject)), {}, {}};
  object.findOn = [](GameObject& o) {
    return std::pair<void*, std::shared_ptr<const LifeToken>>(&o, o.Life());
  };
  MethodInfo setActive;
  setActive.name = "SetActive";
  setActive.argument = &typeid(bool);
  // The string is built on the first call and then shared, so the returned reference stays valid.
  setActive.argumentName = []() -> const std::string& {
    static const std::string name = "bool";
    return name;
  };
  setActive.bind = [](void* target, const nlohmann::json* fixed,
                      LoadContext& context) -> std::function<void(const void*)> {
    auto* o = static_cast<GameObject*>(target);
    // A fixed argument is checked and copied while binding, so the returned call holds a bool and
    // no pointer into the JSON.
    if (fixed) {
      if (!fixed->is_boolean()) context.Fail("SetActive takes true or false");
      const bool value = fixed->get<bool>();
      return [o, value](const void*) { o->SetActive(value); };
    }
    // The cast is unchecked: the caller must pass the address of a bool, as `argument` declares.
    return [o](const void* arg) { o->SetActive(*static_cast<const bool*>(arg)); };
  };
  object.methods.push_back(std::move(setActive));
  Add(std::move(object));
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
  // Tested before anything is stored, so a refused type leaves the registry unchanged.
  if (byName_.contains(info.name)) {
    throw std::logic_error("type '" + info.name + "' is registered twice");
  }
  // Each entry has its own allocation, so the pointers in both maps stay valid when the vector
  // grows.
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  TypeInfo& added = *types_.back();
  byName_.emplace(added.name, &added);
  // emplace keeps an existing entry, so a C++ type added under two names is still found as the
  // first.
  byType_.emplace(added.type, &added);
  return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& t : types_) names.push_back(t->name);
  return names;
}

}  // namespace platform
