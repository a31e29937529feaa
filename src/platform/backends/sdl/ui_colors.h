/*
 * Converts float colours to SDL's 8-bit channels, clamping to 0..1 and rounding to nearest: 0.55
 * becomes 140.
 */
#pragma once

#include <SDL.h>

#include <algorithm>

#include "platform/core/math.h"

namespace platform {

inline Uint8 ToSdlChannel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline SDL_Color ToSdlColor(Color color) {
  return {ToSdlChannel(color.r), ToSdlChannel(color.g), ToSdlChannel(color.b), ToSdlChannel(color.a)};
}

}  // namespace platform
