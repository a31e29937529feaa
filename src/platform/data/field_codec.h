#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <concepts>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"
#include "platform/core/type_name.h"
#include "platform/data/asset_database.h"
#include "platform/data/data_asset.h"
#include "platform/data/data_fields.h"
#include "platform/data/load_context.h"
#include "platform/data/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/listener_list.h"

// Reading one JSON value into one C++ field, by the field's type. Every failure names the
// file and JSON path through the LoadContext.
namespace platform {

template <class T>
concept ListenerListType = requires { typename T::ArgumentTypes; };

template <class>
struct MemberOwner;
template <class C, class M>
struct MemberOwner<M C::*> {
  using type = C;
};

template <class T>
concept ComponentPointer =
    std::is_pointer_v<T> && std::derived_from<std::remove_cv_t<std::remove_pointer_t<T>>, Component>;

template <class T>
struct IsAssetPointer : std::false_type {};
template <class T>
  requires std::derived_from<std::remove_cv_t<T>, DataAsset>
struct IsAssetPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void ReadValue(const nlohmann::json& j, T& out, LoadContext& context);
template <class... Args>
void ReadListenerList(const nlohmann::json& j, ListenerList<Args...>& list, LoadContext& context);

namespace detail {

inline std::string Kind(const nlohmann::json& j) { return j.type_name(); }

inline void ReadFloats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max,
                       LoadContext& context, std::string_view what) {
  if (!j.is_array() || j.size() < min || j.size() > max) {
    context.Fail("expected " + std::string(what) + " as an array of " + std::to_string(min) +
                 (min == max ? "" : " to " + std::to_string(max)) + " numbers, got " + Kind(j));
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      auto scope = context.Index(i);
      context.Fail("expected a number, got " + Kind(j[i]));
    }
    out[i] = j[i].get<float>();
  }
}

int HexDigit(char c);

inline Color ReadHexColor(const std::string& text, LoadContext& context) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    context.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + text + "\"");
  }
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) context.Fail("bad hexadecimal digit in colour \"" + text + "\"");
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

template <class Tuple, std::size_t... I>
void ReadStruct(const nlohmann::json& j, void* object, const Tuple& fields, LoadContext& context,
                std::index_sequence<I...>);

}  // namespace detail

template <class T>
void ReadValue(const nlohmann::json& j, T& out, LoadContext& context) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) context.Fail("expected true or false, got " + detail::Kind(j));
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) context.Fail("expected a whole number, got " + detail::Kind(j));
    const auto wide = j.get<long long>();
    if (j.is_number_unsigned() && j.get<unsigned long long>() > LLONG_MAX) {
      context.Fail("number out of range");
    }
    if (wide < static_cast<long long>(std::numeric_limits<T>::min()) ||
        wide > static_cast<long long>(std::numeric_limits<T>::max())) {
      context.Fail("number " + std::to_string(wide) + " is out of range");
    }
    out = static_cast<T>(wide);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) context.Fail("expected a number, got " + detail::Kind(j));
    const double value = j.get<double>();
    if (!std::isfinite(static_cast<T>(value))) context.Fail("number is out of range");
    out = static_cast<T>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) context.Fail("expected a text, got " + detail::Kind(j));
    out = j.get<std::string>();
  } else if constexpr (DataEnum<T>) {
    if (!j.is_string()) context.Fail("expected a name of " + TypeName<T>() + ", got " + detail::Kind(j));
    const auto& name = j.get_ref<const std::string&>();
    std::string known;
    for (const auto& entry : EnumEntries(T{})) {
      if (entry.name == name) {
        out = entry.value;
        return;
      }
      known += (known.empty() ? "" : ", ") + std::string(entry.name);
    }
    context.Fail("unknown value \"" + name + "\" of " + TypeName<T>() + " (known: " + known + ")");
  } else if constexpr (std::is_same_v<T, Vec2>) {
    float v[2];
    detail::ReadFloats(j, v, 2, 2, context, "a 2-vector");
    out = {v[0], v[1]};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    float v[3];
    detail::ReadFloats(j, v, 3, 3, context, "a 3-vector");
    out = {v[0], v[1], v[2]};
  } else if constexpr (std::is_same_v<T, Quat>) {
    float v[3];
    detail::ReadFloats(j, v, 3, 3, context, "a rotation in degrees [x, y, z]");
    out = Quat::Euler({v[0], v[1], v[2]});
  } else if constexpr (std::is_same_v<T, Color>) {
    if (j.is_string()) {
      out = detail::ReadHexColor(j.get<std::string>(), context);
    } else {
      float v[4] = {1, 1, 1, 1};
      detail::ReadFloats(j, v, 3, 4, context, "a colour [r, g, b, a]");
      out = {v[0], v[1], v[2], v[3]};
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) context.Fail("expected an array, got " + detail::Kind(j));
    T values(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      auto scope = context.Index(i);
      ReadValue(j[i], values[i], context);
    }
    out = std::move(values);
  } else if constexpr (std::is_same_v<T, GameObject*>) {
    if (j.is_null()) {
      out = nullptr;
    } else {
      if (!j.is_string()) context.Fail("expected an object path, got " + detail::Kind(j));
      out = &context.ResolveObject(j.get<std::string>());
    }
  } else if constexpr (std::is_same_v<T, Transform*>) {
    GameObject* object = nullptr;
    ReadValue(j, object, context);
    out = object ? &object->GetTransform() : nullptr;
  } else if constexpr (ComponentPointer<T>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    GameObject* object = nullptr;
    ReadValue(j, object, context);
    if (!object) {
      out = nullptr;
    } else {
      out = object->GetComponent<Target>();
      if (!out) {
        context.Fail("object \"" + object->Path() + "\" has no " + TypeName<Target>());
      }
    }
  } else if constexpr (IsAssetPointer<T>::value) {
    using Target = std::remove_cv_t<typename T::element_type>;
    if (j.is_null()) {
      out = nullptr;
    } else {
      if (!j.is_string()) context.Fail("expected an asset path, got " + detail::Kind(j));
      out = context.Assets().template Load<Target>(j.get<std::string>(), context);
    }
  } else if constexpr (ListenerListType<T>) {
    ReadListenerList(j, out, context);
  } else if constexpr (DataStruct<T>) {
    if (!j.is_object()) context.Fail("expected an object, got " + detail::Kind(j));
    constexpr auto fields = DataFields(static_cast<T*>(nullptr));
    detail::ReadStruct(j, &out, fields, context,
                       std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
  } else if constexpr (std::is_pointer_v<T>) {
    static_assert(sizeof(T) == 0,
                  "a pointer field to a type the registration does not see whole: include its header");
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be read from data");
  }
}

namespace detail {

template <class Tuple, std::size_t... I>
void ReadStruct(const nlohmann::json& j, void* object, const Tuple& fields, LoadContext& context,
                std::index_sequence<I...>) {
  for (const auto& item : j.items()) {
    if (item.key().starts_with("#")) continue;
    const bool known = ((std::get<I>(fields).name == item.key()) || ...);
    if (!known) {
      auto scope = context.Key(item.key());
      context.Fail("unknown field \"" + item.key() + "\"");
    }
  }
  (
      [&] {
        const auto& field = std::get<I>(fields);
        auto it = j.find(std::string(field.name));
        if (it == j.end()) return;
        auto scope = context.Key(field.name);
        using Owner = typename MemberOwner<std::remove_cv_t<decltype(field.member)>>::type;
        ReadValue(*it, static_cast<Owner*>(object)->*field.member, context);
      }(),
      ...);
}

}  // namespace detail

// A persistent call in data: {"target": "Path/To/Object", "component": "TypeName",
// "method": "Name", "arg": value}. Without "component" the method is the object's own
// (SetActive). Without "arg" a method taking one argument receives the list's argument.
void ReadPersistentCall(const nlohmann::json& j, const std::type_info* listArgument,
                        const std::string& listArgumentName, PersistentCall& out,
                        LoadContext& context);

template <class... Args>
void ReadListenerList(const nlohmann::json& j, ListenerList<Args...>& list, LoadContext& context) {
  if (!j.is_array()) context.Fail("expected a list of calls, got " + detail::Kind(j));
  const std::type_info* argument = nullptr;
  std::string argumentName;
  if constexpr (sizeof...(Args) == 1) {
    using A = std::tuple_element_t<0, std::tuple<Args...>>;
    argument = &typeid(A);
    argumentName = TypeName<A>();
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    auto scope = context.Index(i);
    PersistentCall call;
    ReadPersistentCall(j[i], argument, argumentName, call, context);
    list.AddPersistentCall(std::move(call));
  }
}

}  // namespace platform
