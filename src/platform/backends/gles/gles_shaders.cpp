#include "platform/backends/gles/gles_shaders.h"

#include "platform/backends/gles/shader_sources.h"

namespace platform {

GlesShaders::GlesShaders(const ProgramCache& cache)
    : world("world", kWorldVertexShader, kWorldFragmentShader, cache),
      ui("ui", kUiVertexShader, kUiFragmentShader, cache) {}

}  // namespace platform
