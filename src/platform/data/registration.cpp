/*
 * Does the untemplated part of type registration: the binder templates pass in plain function
 * pointers, and the functions here store them in the type's record. AddType creates that record,
 * and the others append to it or copy into it from a base type.
 */
#include "platform/data/registration.h"

#include <stdexcept>
#include <typeindex>

#include "platform/core/type_name.h"

namespace platform::detail {

void AddField(TypeInfo& info, std::string_view name, FieldReader read, FieldEmptyTest isEmpty,
              const FieldInfo::MemberBytes& member, Upcast upcast) {
  FieldInfo& field = info.fields.emplace_back();
  field.name = name;
  field.read = read;
  field.isEmpty = isEmpty;
  field.member = member;
  // No upcast is stored when the type itself declares the field.
  if (upcast) field.upcasts.push_back(upcast);
}

void MarkLastFieldRequired(TypeInfo& info) {
  // Numbers and enums come without an empty test, so there would be nothing to check.
  if (info.fields.empty() || !info.fields.back().isEmpty) {
    throw std::logic_error(info.name + ": only a reference, list or text field can be required");
  }
  info.fields.back().required = true;
}

void AddMethod(TypeInfo& info, std::string_view name, const std::type_info* argument,
               ArgumentName argumentName, MethodBinder bind) {
  MethodInfo& method = info.methods.emplace_back();
  method.name = name;
  method.argument = argument;
  method.argumentName = argumentName;
  method.bind = bind;
}

void InheritFrom(TypeInfo& info, const TypeRegistry& registry, const std::type_info& base, Upcast upcast) {
  const TypeInfo* registered = registry.Find(std::type_index(base));
  if (!registered) throw std::logic_error(DottedTypeName(base) + " must be registered before " + info.name);
  for (FieldInfo field : registered->fields) {
    // The new cast goes first because the object arrives as the derived type. With C from B from
    // A, a field of A holds B to A in B's list, and C to B, B to A in C's.
    field.upcasts.insert(field.upcasts.begin(), upcast);
    info.fields.push_back(std::move(field));
  }
  for (MethodInfo method : registered->methods) {
    method.upcasts.insert(method.upcasts.begin(), upcast);
    info.methods.push_back(std::move(method));
  }
}

TypeInfo& AddType(TypeRegistry& registry, std::string name, const std::type_info& type, TypeHooks hooks) {
  if (name.empty()) name = DottedTypeName(type);
  return registry.Add(TypeInfo{hooks, std::move(name), std::type_index(type), {}, {}});
}

}  // namespace platform::detail
