/*
 * Picks between a material's two colours at a surface point by scaling and shifting its
 * coordinates, then testing them against a repeating pattern.
 */
#include "platform/render/texture_pattern.h"

#include <cmath>

namespace platform {
namespace {

// Each pattern tiles once per unit of scaled texture coordinates.
constexpr float kDotRadius = 0.3f;

// Rounding down keeps the tiling unbroken below zero: -0.25 gives 0.75, not -0.25.
float Fraction(float x) { return x - std::floor(x); }

bool Marked(TexturePattern pattern, Vec2 p) {
  switch (pattern) {
    case TexturePattern::NONE: return false;
    case TexturePattern::STRIPES: return Fraction(p.x) >= 0.5f;
    // Marked when exactly one coordinate is in its upper half: (0.75, 0.25) is, (0.75, 0.75) is
    // not.
    case TexturePattern::CHECKER: return (Fraction(p.x) >= 0.5f) != (Fraction(p.y) >= 0.5f);
    case TexturePattern::DOTS: {
      const float dx = Fraction(p.x) - 0.5f, dy = Fraction(p.y) - 0.5f;
      return dx * dx + dy * dy < kDotRadius * kDotRadius;
    }
  }
  return false;
}

}  // namespace

Color SurfaceColor(const Material& material, Vec2 uv) {
  const Vec2 p{uv.x * material.textureScale.x + material.textureOffset.x,
               uv.y * material.textureScale.y + material.textureOffset.y};
  return Marked(material.texture, p) ? material.textureColor : material.color;
}

}  // namespace platform
