#include "platform/backends/gles/gles_shaders.h"

#include "platform/backends/gles/shader_sources.h"

namespace platform {

GlesShaders::GlesShaders(const ProgramCache& cache)
    : world("world", kWorldVertexShader, kWorldFragmentShader, cache),
      ui("ui", kUiVertexShader, kUiFragmentShader, cache) {
  // Sent to the driver now rather than with the first frame's commands: a browser's GPU
  // process then compiles them while the scene loads, instead of when the first draw asks.
  glFlush();
}

}  // namespace platform
