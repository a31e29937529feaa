#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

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
}  // namespace detail

template <class T>
class TypeBinder {
 public:
  explicit TypeBinder(TypeInfo& info) : info_(info) {}

  template <class M, class C>
    requires std::derived_from<T, C>
  TypeBinder& Field(std::string name, M C::*member) {
    FieldInfo field{std::move(name),
                    [member](void* object, const nlohmann::json& value, LoadContext& context) {
                      ReadValue(value, static_cast<C&>(*static_cast<T*>(object)).*member, context);
                    },
                    {}};
    if constexpr (detail::EmptyTestable<M> && !std::is_arithmetic_v<M> && !std::is_enum_v<M>) {
      field.isEmpty = [member](const void* object) {
        return detail::IsEmpty(static_cast<const C&>(*static_cast<const T*>(object)).*member);
      };
    }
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
    using Signature = detail::MethodSignature<decltype(Function)>;
    using Argument = typename Signature::Argument;
    MethodInfo info;
    info.name = std::move(name);
    if constexpr (!std::is_void_v<Argument>) {
      info.argument = &typeid(Argument);
      info.argumentName = TypeName<Argument>();
    }
    info.bind = [](void* target, const nlohmann::json* fixed,
                   LoadContext& context) -> std::function<void(const void*)> {
      T* object = static_cast<T*>(target);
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
        return [object](const void* argument) {
          std::invoke(Function, *object, *static_cast<const Argument*>(argument));
        };
      }
    };
    info_.methods.push_back(std::move(info));
    return *this;
  }

  // Takes over the fields and methods of a registered base type.
  template <class Base>
    requires std::derived_from<T, Base>
  TypeBinder& Inherits(const TypeRegistry& registry) {
    const TypeInfo* base = registry.Find(std::type_index(typeid(Base)));
    if (!base) throw std::logic_error(TypeName<Base>() + " must be registered before " + info_.name);
    for (const FieldInfo& f : base->fields) {
      FieldInfo field{f.name,
                      [read = f.read](void* object, const nlohmann::json& value, LoadContext& context) {
                        read(static_cast<Base*>(static_cast<T*>(object)), value, context);
                      },
                      {},
                      f.required};
      if (f.isEmpty) {
        field.isEmpty = [isEmpty = f.isEmpty](const void* object) {
          return isEmpty(static_cast<const Base*>(static_cast<const T*>(object)));
        };
      }
      info_.fields.push_back(std::move(field));
    }
    for (const MethodInfo& m : base->methods) {
      MethodInfo copy = m;
      copy.bind = [bind = m.bind](void* target, const nlohmann::json* fixed, LoadContext& context) {
        return bind(static_cast<Base*>(static_cast<T*>(target)), fixed, context);
      };
      info_.methods.push_back(std::move(copy));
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
    info.createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  info.findOn = [](GameObject& object) -> std::pair<void*, std::shared_ptr<const LifeToken>> {
    T* found = object.GetComponent<T>();
    if (!found) return {nullptr, nullptr};
    return {found, found->Life()};
  };
  info.castComponent = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
  return TypeBinder<T>(registry.Add(std::move(info)));
}

template <class T>
  requires std::derived_from<T, DataAsset>
TypeBinder<T> RegisterAsset(TypeRegistry& registry, std::string name = TypeName<T>()) {
  TypeInfo info{std::move(name), std::type_index(typeid(T)), {}, {}, {}, {}, {}, {}, {}};
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.createAsset = [] { return std::shared_ptr<DataAsset>(std::make_shared<T>()); };
  }
  info.castAsset = [](DataAsset& a) -> void* { return dynamic_cast<T*>(&a); };
  return TypeBinder<T>(registry.Add(std::move(info)));
}

}  // namespace platform
