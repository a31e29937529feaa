#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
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

template <class T>
class TypeBinder {
 public:
  explicit TypeBinder(TypeInfo& info) : info_(info) {}

  template <class M, class C>
    requires std::derived_from<T, C>
  TypeBinder& Field(std::string name, M C::*member) {
    FieldInfo field;
    field.name = std::move(name);
    field.read = &detail::ReadMember<C, M>;
    if constexpr (detail::EmptyTestable<M> && !std::is_arithmetic_v<M> && !std::is_enum_v<M>) {
      field.isEmpty = &detail::MemberIsEmpty<C, M>;
    }
    field.SetMember(member);
    if constexpr (!std::is_same_v<T, C>) field.upcasts.push_back(&detail::UpcastTo<T, C>);
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // Marks the field declared last as one the type cannot work without (a reference, or a
  // list that needs an entry): data that leaves it empty is refused when it is loaded.
  TypeBinder& Required() {
    if (info_.fields.empty() || !info_.fields.back().isEmpty) {
      throw std::logic_error(info_.name + ": only a reference, list or text field can be required");
    }
    info_.fields.back().required = true;
    return *this;
  }

  template <auto Function>
  TypeBinder& Method(std::string name) {
    using Argument = typename detail::MethodSignature<decltype(Function)>::Argument;
    MethodInfo info;
    info.name = std::move(name);
    if constexpr (!std::is_void_v<Argument>) {
      info.argument = &typeid(Argument);
      info.argumentName = &TypeName<Argument>;
    }
    info.bind = &detail::BindMethod<T, Function>;
    info_.methods.push_back(std::move(info));
    return *this;
  }

  // Takes over the fields and methods of a registered base type.
  template <class Base>
    requires std::derived_from<T, Base>
  TypeBinder& Inherits(const TypeRegistry& registry) {
    const TypeInfo* base = registry.Find(std::type_index(typeid(Base)));
    if (!base) throw std::logic_error(TypeName<Base>() + " must be registered before " + info_.name);
    for (FieldInfo field : base->fields) {
      field.upcasts.insert(field.upcasts.begin(), &detail::UpcastTo<T, Base>);
      info_.fields.push_back(std::move(field));
    }
    for (MethodInfo method : base->methods) {
      method.upcasts.insert(method.upcasts.begin(), &detail::UpcastTo<T, Base>);
      info_.methods.push_back(std::move(method));
    }
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
  requires std::derived_from<T, Component>
TypeBinder<T> RegisterComponent(TypeRegistry& registry, std::string name = TypeName<T>()) {
  TypeInfo info{std::move(name), std::type_index(typeid(T)), {}, {}, {}, {}, {}, {}, {}};
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.createComponent = &detail::CreateComponent<T>;
  }
  info.findOn = &detail::FindOn<T>;
  info.castComponent = &detail::CastComponent<T>;
  return TypeBinder<T>(registry.Add(std::move(info)));
}

template <class T>
  requires std::derived_from<T, DataAsset>
TypeBinder<T> RegisterAsset(TypeRegistry& registry, std::string name = TypeName<T>()) {
  TypeInfo info{std::move(name), std::type_index(typeid(T)), {}, {}, {}, {}, {}, {}, {}};
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.createAsset = &detail::CreateAsset<T>;
  }
  info.castAsset = &detail::CastAsset<T>;
  return TypeBinder<T>(registry.Add(std::move(info)));
}

}  // namespace platform
