/*
 * Maps shader property names to the material's single colour and single texture offset. Each
 * accessor checks the name first, so an unknown one throws DataError and leaves the material as it
 * was. Accepted names of a kind share one field: a colour set as "_Color" is read back as
 * "_BaseColor".
 */
#include "platform/render/material.h"

#include <string>

#include "platform/core/errors.h"

namespace platform {

namespace {

bool IsColorProperty(std::string_view property) { return property == "_BaseColor" || property == "_Color"; }

bool IsTextureProperty(std::string_view property) { return property == "_MainTex" || property == "_BaseMap"; }

// Never returning is what lets the accessors go straight on to the field after their check.
[[noreturn]] void Unknown(std::string_view kind, std::string_view property) {
  throw DataError("a material has no " + std::string(kind) + " property \"" + std::string(property) + "\"");
}

}  // namespace

void Material::SetColor(std::string_view property, Color value) {
  if (!IsColorProperty(property)) Unknown("colour", property);
  color = value;
}

Color Material::GetColor(std::string_view property) const {
  if (!IsColorProperty(property)) Unknown("colour", property);
  return color;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  if (!IsTextureProperty(property)) Unknown("texture", property);
  textureOffset = offset;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
  if (!IsTextureProperty(property)) Unknown("texture", property);
  return textureOffset;
}

}  // namespace platform
