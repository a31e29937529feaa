#pragma once

namespace platform {

// The renderer's GLSL ES 3.00 sources: only what WebGL 2 and phones' ES 3.0 drivers accept.

// One program for all that is drawn. Meshes and lines: placed by a model matrix; lit per
// vertex by the ambient light and up to kMaxWorldLights lights; fog by distance; a surface in
// its material's one colour (uPattern 0) or with the material's pattern (1 to 3). The UI's
// screen rectangles: a texture (a picture, a text, or plain white) stretched over the
// rectangle and multiplied by uColor (uPattern kPicturePattern, unlit).
extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
inline constexpr int kMaxWorldLights = 8;
inline constexpr int kPicturePattern = 4;

}  // namespace platform
