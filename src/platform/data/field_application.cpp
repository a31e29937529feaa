#include "platform/data/field_application.h"

#include <nlohmann/json.hpp>

#include "platform/data/load_context.h"
#include "platform/data/type_registry.h"

namespace platform {

void ApplyFields(const TypeInfo& type, void* object, const nlohmann::json& fields, LoadContext& context) {
  if (!fields.is_object()) context.Fail("expected an object of fields");
  for (const auto& item : fields.items()) {
    if (item.key().starts_with("#")) continue;
    auto scope = context.Key(item.key());
    const FieldInfo* field = type.Field(item.key());
    if (!field) context.Fail("unknown field \"" + item.key() + "\" of " + type.name);
    field->Read(object, item.value(), context);
  }
}

void CheckRequiredFields(const TypeInfo& type, const void* object, LoadContext& context) {
  for (const FieldInfo& field : type.fields) {
    if (!field.required || !field.IsEmpty(object)) continue;
    auto fields = context.Key("fields");
    auto scope = context.Key(field.name);
    context.Fail(type.name + " cannot work without its " + field.name + ": it is missing or empty");
  }
}

}  // namespace platform
