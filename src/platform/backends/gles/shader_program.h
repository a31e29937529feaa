#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "platform/backends/gles/gl_objects.h"

namespace platform {

// A linked GLSL ES 3.00 program. Compiling and linking happen in the constructor, once;
// a failure throws std::runtime_error naming the program and the stage, with the driver's
// own message.
class ShaderProgram {
 public:
  ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource);

  GLuint Id() const { return program_.Get(); }
  const std::string& Name() const { return name_; }
  // The uniform's location, or -1 when the program has no such active uniform (setting -1 is
  // a no-op in GL). Looked up when a program is set up, not per frame.
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(program_.Get(), uniform); }

 private:
  std::string name_;
  GlProgram program_;
};

}  // namespace platform
