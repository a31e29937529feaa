#pragma once

#include <array>
#include <string_view>

#include "platform/core/math.h"
#include "platform/data/data_asset.h"
#include "platform/data/data_fields.h"

namespace platform {

// The pictures a material can tile over a surface; drawn procedurally, so nothing is loaded.
enum class TexturePattern { NONE, STRIPES, CHECKER, DOTS };

constexpr auto EnumEntries(TexturePattern) {
  return std::array{EnumEntry<TexturePattern>{"NONE", TexturePattern::NONE},
                    EnumEntry<TexturePattern>{"STRIPES", TexturePattern::STRIPES},
                    EnumEntry<TexturePattern>{"CHECKER", TexturePattern::CHECKER},
                    EnumEntry<TexturePattern>{"DOTS", TexturePattern::DOTS}};
}

// How a surface looks: a shared asset, so changing it changes every renderer that uses it.
// Shader properties are reached by their usual names: the colour as "_BaseColor" (or "_Color"),
// the texture as "_MainTex".
class Material : public DataAsset {
 public:
  Color color{1, 1, 1, 1};
  // Light the surface gives off itself, added after lighting (lamps, screens).
  Color emission{0, 0, 0, 1};
  TexturePattern texture = TexturePattern::NONE;
  // The pattern's second colour; the first is `color`.
  Color textureColor{0, 0, 0, 1};
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};
  // Unlit materials ignore the lights and the fog's darkening (sky, UI-like props).
  bool unlit = false;

  // Errors name an unknown property.
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view property) const;
};

}  // namespace platform
