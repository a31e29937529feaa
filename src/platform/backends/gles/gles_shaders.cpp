#include "platform/backends/gles/gles_shaders.h"

#include "platform/backends/gles/shader_sources.h"

namespace platform {

GlesShaders::GlesShaders()
    : world("world", kWorldVertexShader, kWorldFragmentShader),
      ui("ui", kUiVertexShader, kUiFragmentShader) {}

}  // namespace platform
