#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/listener_list.h"

namespace platform {

class Component;
class DataAsset;
class GameObject;
class LoadContext;

// A field that scene data may set, by name.
struct FieldInfo {
  std::string name;
  // Reads the JSON value into the field of `object` (the registered type, as void*).
  std::function<void(void* object, const nlohmann::json& value, LoadContext& context)> read;
  // Whether the field of `object` holds nothing (a null reference, an empty list or text);
  // absent for kinds of field that are never empty.
  std::function<bool(const void* object)> isEmpty;
  // A field the type cannot work without: the loader refuses data that leaves it empty.
  bool required = false;
};

// A method that a listener list may call, by name. It takes no argument or one.
struct MethodInfo {
  std::string name;
  const std::type_info* argument = nullptr;  // null: no argument
  std::string argumentName;
  // Builds the call on `target` (the registered type, as void*). With `fixed` the argument
  // is read from it; without, the call passes on the list's own argument.
  std::function<std::function<void(const void*)>(void* target, const nlohmann::json* fixed,
                                                 LoadContext& context)>
      bind;
};

// A type that data files name: a component, a data asset, or the scene object itself.
struct TypeInfo {
  std::string name;
  std::type_index type;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<std::shared_ptr<DataAsset>()> createAsset;
  // The instance of this type on an object (as void*, and its life), or null when absent.
  std::function<std::pair<void*, std::shared_ptr<const LifeToken>>(GameObject&)> findOn;
  // The registered type inside an instance made by createComponent / createAsset.
  std::function<void*(Component&)> castComponent;
  std::function<void*(DataAsset&)> castAsset;

  const FieldInfo* Field(std::string_view fieldName) const;
  const MethodInfo* Method(std::string_view methodName) const;
};

// Every type that data files may name, with its fields and bindable methods. Filled at start
// by each layer's registration function; read-only afterwards.
class TypeRegistry {
 public:
  TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // Adds a type; a second type of the same name is refused with an exception.
  TypeInfo& Add(TypeInfo info);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  // The names of every registered type, for messages.
  std::vector<std::string> Names() const;

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace platform
