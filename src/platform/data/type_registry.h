#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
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

// How a type registered for data reaches a base type that declares one of its fields or
// methods: the object as the registered type in, the same object as the base out.
using Upcast = void* (*)(void* object);

struct FieldInfo;
// Reads the JSON value into the field of `owner` (the type that declares the field).
using FieldReader = void (*)(const FieldInfo& field, void* owner, const nlohmann::json& value, LoadContext& context);
// Whether the field of `owner` holds nothing (a null reference, an empty list or text).
using FieldEmptyTest = bool (*)(const FieldInfo& field, const void* owner);
// A method argument's type name for messages, made only when a message needs it.
using ArgumentName = const std::string& (*)();
// Builds a method's call on `owner`; with `fixed` its argument is read from it.
using MethodBinder = std::function<void(const void*)> (*)(void* owner, const nlohmann::json* fixed, LoadContext& context);

// A field that scene data may set, by name. Its reader and its emptiness test are plain
// functions chosen at compile time for the field's owner and kind, so registering a field
// stores their addresses and runs none of their code: in the browser each function is
// compiled the first time it runs, and per-field code run at start made the start slow.
struct FieldInfo {
  using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  std::string name;
  FieldReader read = nullptr;
  // Null for kinds of field that are never empty.
  FieldEmptyTest isEmpty = nullptr;
  // A field the type cannot work without: the loader refuses data that leaves it empty.
  bool required = false;
  // The pointer to the member, as bytes, for `read` and `isEmpty` to take back.
  MemberBytes member{};
  // From the registered type to the type that declares the field, one base at a time.
  std::vector<Upcast> upcasts;

  // Reads the JSON value into the field of `object` (the registered type, as void*).
  void Read(void* object, const nlohmann::json& value, LoadContext& context) const;
  // Whether the field of `object` (the registered type) holds nothing; never for a field
  // without `isEmpty`.
  bool IsEmpty(const void* object) const;

  template <class Pointer>
  static MemberBytes BytesOf(Pointer pointer) {
    static_assert(std::is_trivially_copyable_v<Pointer> && sizeof(Pointer) <= sizeof(MemberBytes));
    MemberBytes bytes{};
    std::memcpy(bytes.data(), &pointer, sizeof pointer);
    return bytes;
  }
  template <class Pointer>
  Pointer Member() const {
    Pointer pointer;
    std::memcpy(&pointer, member.data(), sizeof pointer);
    return pointer;
  }
};

// A method that a listener list may call, by name. It takes no argument or one.
struct MethodInfo {
  std::string name;
  const std::type_info* argument = nullptr;  // null: no argument
  ArgumentName argumentName = nullptr;
  // Builds the call on `owner` (the type that registered the method). With `fixed` the
  // argument is read from it; without, the call passes on the list's own argument.
  MethodBinder bind = nullptr;
  // From the registered type to the type that registered the method, one base at a time.
  std::vector<Upcast> upcasts;

  // Builds the call on `target` (the registered type, as void*).
  std::function<void(const void*)> Bind(void* target, const nlohmann::json* fixed, LoadContext& context) const;
};

// What a registered type's instances are made and found with. The calls are plain
// functions for the reason FieldInfo's are.
struct TypeHooks {
  std::unique_ptr<Component> (*createComponent)() = nullptr;
  std::shared_ptr<DataAsset> (*createAsset)() = nullptr;
  // The instance of this type on an object (as void*, and its life), or null when absent.
  std::pair<void*, std::shared_ptr<const LifeToken>> (*findOn)(GameObject& object) = nullptr;
  // The registered type inside an instance made by createComponent / createAsset.
  void* (*castComponent)(Component& component) = nullptr;
  void* (*castAsset)(DataAsset& asset) = nullptr;
};

// A type that data files name: a component, a data asset, or the scene object itself.
struct TypeInfo : TypeHooks {
  std::string name;
  std::type_index type;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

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
