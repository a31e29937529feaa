#include "platform/backends/gles/gles_shaders.h"

#include "platform/backends/gles/shader_sources.h"

namespace platform {

GlesShaders::GlesShaders()
    : world("world", kWorldVertexShader, kWorldFragmentShader),
      plain("world-plain", kWorldVertexShader, kWorldPlainFragmentShader),
      ui("ui", kUiVertexShader, kUiFragmentShader) {}

}  // namespace platform
