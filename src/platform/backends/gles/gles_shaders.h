#pragma once

#include "platform/backends/gles/shader_program.h"

namespace platform {

// Every shader program the renderer uses, compiled and linked together when the renderer
// starts, so no frame compiles; a driver that refuses one fails at the program's first use,
// by name. With a cache, programs linked in an earlier run are loaded from it.
struct GlesShaders {
  explicit GlesShaders(const ProgramCache& cache = ProgramCache());

  ShaderProgram world;  // surfaces in one colour or with a pattern, and lines
  ShaderProgram ui;
};

}  // namespace platform
