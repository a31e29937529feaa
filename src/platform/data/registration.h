#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/data/field_codec.h"
#include "platform/data/type_registry.h"

// Declaring which types data files may name, with their fields and methods:
//
//   RegisterComponent<Spinner>(registry)
//       .Field("speed", &Spinner::speed)
//       .Method<&Spinner::Reverse>("Reverse");
//
// The name in data is the type's full name with dots ("Demo.Spinner").
namespace platform {

namespace detail {
template <class M>
concept EmptyTestable = std::is_pointer_v<M> || requires(const M& m) { m.empty(); } ||
                        requires(const M& m) { static_cast<bool>(m); };

template <class M>
bool IsEmpty(const M& m) {
  if constexpr (std::is_pointer_v<M>) {
    return m == nullptr;
  } else if constexpr (requires { m.empty(); }) {
    return m.empty();
  } else {
    return !static_cast<bool>(m);
  }
}

template <class>
struct MethodSignature;
template <class C, class R>
struct MethodSignature<R (C::*)()> {
  using Owner = C;
  using Argument = void;
};
template <class C, class R, class A>
struct MethodSignature<R (C::*)(A)> {
  using Owner = C;
  using Argument = std::remove_cvref_t<A>;
};

// What registration stores: plain functions, one per owner and kind of field or method, run
// only when data uses them.
template <class C, class M>
void ReadMember(const FieldInfo& field, void* owner, const nlohmann::json& value, LoadContext& context) {
  ReadValue(value, static_cast<C*>(owner)->*field.Member<M C::*>(), context);
}

template <class C, class M>
bool MemberIsEmpty(const FieldInfo& field, const void* owner) {
  return IsEmpty(static_cast<const C*>(owner)->*field.Member<M C::*>());
}

template <class From, class To>
void* UpcastTo(void* object) {
  return static_cast<To*>(static_cast<From*>(object));
}

template <class T, auto Function>
std::function<void(const void*)> BindMethod(void* owner, const nlohmann::json* fixed, LoadContext& context) {
  using Argument = typename MethodSignature<decltype(Function)>::Argument;
  T* object = static_cast<T*>(owner);
  if constexpr (std::is_void_v<Argument>) {
    if (fixed) context.Fail("this method takes no argument");
    return [object](const void*) { std::invoke(Function, *object); };
  } else {
    // An event's own record (fields fixed at creation) comes only from its list.
    if constexpr (std::is_default_constructible_v<Argument> && std::is_copy_assignable_v<Argument>) {
      if (fixed) {
        Argument value{};
        ReadValue(*fixed, value, context);
        return [object, value](const void*) { std::invoke(Function, *object, value); };
      }
    } else {
      if (fixed) context.Fail("this method's argument cannot be given in data; its list passes its own");
    }
    return [object](const void* argument) { std::invoke(Function, *object, *static_cast<const Argument*>(argument)); };
  }
}

template <class T>
std::unique_ptr<Component> CreateComponent() {
  return std::make_unique<T>();
}

template <class T>
std::shared_ptr<DataAsset> CreateAsset() {
  return std::make_shared<T>();
}

template <class T>
std::pair<void*, std::shared_ptr<const LifeToken>> FindOn(GameObject& object) {
  T* found = object.GetComponent<T>();
  if (!found) return {nullptr, nullptr};
  return {found, found->Life()};
}

template <class T>
void* CastComponent(Component& component) {
  return dynamic_cast<T*>(&component);
}

template <class T>
void* CastAsset(DataAsset& asset) {
  return dynamic_cast<T*>(&asset);
}
}  // namespace detail

// The work of each registration, out of line: a registration's own code is then a call with
// constants. Inlined, the few hundred registrations made one function of 180 KB that the
// browser compiles, at start, before it can run any of it.
namespace detail {
void AddField(TypeInfo& info, std::string_view name, FieldReader read, FieldEmptyTest isEmpty,
              const FieldInfo::MemberBytes& member, Upcast upcast);
void MarkLastFieldRequired(TypeInfo& info);
void AddMethod(TypeInfo& info, std::string_view name, const std::type_info* argument,
               ArgumentName argumentName, MethodBinder bind);
void InheritFrom(TypeInfo& info, const TypeRegistry& registry, const std::type_info& base, Upcast upcast);
// `name` empty: the type's dotted name.
TypeInfo& AddType(TypeRegistry& registry, std::string name, const std::type_info& type, TypeHooks hooks);
}  // namespace detail

template <class T>
class TypeBinder {
 public:
  explicit TypeBinder(TypeInfo& info) : info_(info) {}

  template <class M, class C>
    requires std::derived_from<T, C>
  TypeBinder& Field(std::string_view name, M C::*member) {
    FieldEmptyTest isEmpty = nullptr;
    if constexpr (detail::EmptyTestable<M> && !std::is_arithmetic_v<M> && !std::is_enum_v<M>) {
      isEmpty = &detail::MemberIsEmpty<C, M>;
    }
    Upcast upcast = nullptr;
    if constexpr (!std::is_same_v<T, C>) upcast = &detail::UpcastTo<T, C>;
    detail::AddField(info_, name, &detail::ReadMember<C, M>, isEmpty, FieldInfo::BytesOf(member), upcast);
    return *this;
  }

  // Marks the field declared last as one the type cannot work without (a reference, or a
  // list that needs an entry): data that leaves it empty is refused when it is loaded.
  TypeBinder& Required() {
    detail::MarkLastFieldRequired(info_);
    return *this;
  }

  template <auto Function>
  TypeBinder& Method(std::string_view name) {
    using Argument = typename detail::MethodSignature<decltype(Function)>::Argument;
    if constexpr (std::is_void_v<Argument>) {
      detail::AddMethod(info_, name, nullptr, nullptr, &detail::BindMethod<T, Function>);
    } else {
      detail::AddMethod(info_, name, &typeid(Argument), &TypeName<Argument>, &detail::BindMethod<T, Function>);
    }
    return *this;
  }

  // Takes over the fields and methods of a registered base type.
  template <class Base>
    requires std::derived_from<T, Base>
  TypeBinder& Inherits(const TypeRegistry& registry) {
    detail::InheritFrom(info_, registry, typeid(Base), &detail::UpcastTo<T, Base>);
    return *this;
  }

 private:
  TypeInfo& info_;
};

// `name` in data: the type's full name with dots unless given.
template <class T>
  requires std::derived_from<T, Component>
TypeBinder<T> RegisterComponent(TypeRegistry& registry, std::string name = {}) {
  TypeHooks hooks;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    hooks.createComponent = &detail::CreateComponent<T>;
  }
  hooks.findOn = &detail::FindOn<T>;
  hooks.castComponent = &detail::CastComponent<T>;
  return TypeBinder<T>(detail::AddType(registry, std::move(name), typeid(T), hooks));
}

template <class T>
  requires std::derived_from<T, DataAsset>
TypeBinder<T> RegisterAsset(TypeRegistry& registry, std::string name = {}) {
  TypeHooks hooks;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    hooks.createAsset = &detail::CreateAsset<T>;
  }
  hooks.castAsset = &detail::CastAsset<T>;
  return TypeBinder<T>(detail::AddType(registry, std::move(name), typeid(T), hooks));
}

}  // namespace platform
