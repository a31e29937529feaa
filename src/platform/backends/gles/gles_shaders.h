#pragma once

#include "platform/backends/gles/shader_program.h"

namespace platform {

// Every shader program the renderer uses, compiled and linked together when the renderer
// starts, so a driver that refuses one fails at once, by name, and no frame compiles.
struct GlesShaders {
  GlesShaders();

  ShaderProgram world;  // surfaces in one colour or with a pattern, and lines
  ShaderProgram ui;
};

}  // namespace platform
