#pragma once

namespace platform {

// The renderer's GLSL ES 3.00 sources: only what WebGL 2 and phones' ES 3.0 drivers accept.

// Meshes and lines: placed by a model matrix; lit per vertex by the ambient light and up to
// kMaxWorldLights lights; fog by distance. A surface in its material's one colour (uPattern
// 0) or with the material's pattern, in one program.
extern const char* const kWorldVertexShader;
extern const char* const kWorldFragmentShader;
inline constexpr int kMaxWorldLights = 8;

// Screen rectangles in pixels, y down: a texture (a picture, a text, or plain white)
// stretched over the rectangle and multiplied by a colour.
extern const char* const kUiVertexShader;
extern const char* const kUiFragmentShader;

}  // namespace platform
