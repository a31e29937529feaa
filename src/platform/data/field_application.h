#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

class LoadContext;
struct TypeInfo;

// Sets the fields of one instance of a registered type (as void*) from a JSON object of
// fields by name; keys starting with "#" are notes and skipped. Scene objects' components
// and data assets go through here alike. The context stands at the object of fields.
void ApplyFields(const TypeInfo& type, void* object, const nlohmann::json& fields, LoadContext& context);

// Refuses an instance that leaves a required field empty, once all its data is applied.
// The context stands at the instance: the error's path ends in ".fields.<name>".
void CheckRequiredFields(const TypeInfo& type, const void* object, LoadContext& context);

}  // namespace platform
