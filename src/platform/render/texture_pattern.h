#pragma once

#include "platform/core/math.h"
#include "platform/render/material.h"

namespace platform {

// The material's own colour at a surface point with texture coordinates `uv` (before its
// scale and offset): `color`, or `textureColor` where the pattern marks the point.
Color SurfaceColor(const Material& material, Vec2 uv);

}  // namespace platform
