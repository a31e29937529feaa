#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

// How a plain type tells the data loader its shape, without depending on the loader:
//
//   enum class Mode { SLOW, FAST };
//   constexpr auto EnumEntries(Mode) { return std::array{EnumEntry{"SLOW", Mode::SLOW}, ...}; }
//
//   struct Range { float min, max; };
//   constexpr auto DataFields(Range*) { return std::tuple{DataField{"min", &Range::min}, ...}; }
//
// Both are found by argument-dependent lookup, so they sit beside the type they describe.
namespace platform {

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class E>
EnumEntry(const char*, E) -> EnumEntry<E>;

template <class Member>
struct DataField {
  std::string_view name;
  Member member;
};
template <class Member>
DataField(const char*, Member) -> DataField<Member>;

template <class E>
concept DataEnum = std::is_enum_v<E> && requires(E e) { EnumEntries(e); };

template <class T>
concept DataStruct = requires(T* t) { DataFields(t); };

// The name of an enumeration value, or an empty view when it has none.
template <DataEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumEntries(E{})) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace platform
