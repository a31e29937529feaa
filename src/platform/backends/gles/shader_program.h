#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

#include "platform/backends/gles/gl_objects.h"
#include "platform/backends/gles/program_cache.h"

namespace platform {

// A GLSL ES 3.00 program. The constructor hands both stages and the link to the driver and
// does not wait for them, so a driver in another process (a browser's GPU process) compiles
// while the caller goes on. The first use (Check, Id or Uniform) waits for the link; a
// failure throws std::runtime_error naming the program and the stage, with the driver's own
// message. With a cache, a binary the driver made from the same sources before is loaded
// instead, and a program linked from source is kept there at its first use.
class ShaderProgram {
 public:
  ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource,
                ProgramCache cache = ProgramCache());
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Waits for the link, once; throws when it failed.
  void Check() const;
  GLuint Id() const {
    Check();
    return program_.Get();
  }
  const std::string& Name() const { return name_; }
  // Whether the program came from the cache rather than from its sources.
  bool FromCache() const { return fromCache_; }
  // The uniform's location, or -1 when the program has no such active uniform (setting -1 is
  // a no-op in GL). Looked up when a program is set up, not per frame.
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(Id(), uniform); }

 private:
  void DeleteStages() const;

  std::string name_;
  ProgramCache cache_;
  std::uint64_t cacheKey_ = 0;
  bool fromCache_ = false;
  GlProgram program_;
  // The stages, kept until the link is known for their messages should it fail.
  mutable GLuint vertex_ = 0;
  mutable GLuint fragment_ = 0;
  mutable bool checked_ = false;
};

}  // namespace platform
