#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The full name of a type with its namespaces joined by dots ("Zorvik.LevelService"),
// as messages and data files spell it.
std::string DottedTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = DottedTypeName(typeid(T));
  return name;
}

}  // namespace platform
