#include "platform/backends/gles/shader_program.h"

#include <stdexcept>
#include <string>

namespace platform {
namespace {

template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
  GLint length = 0;
  getLength(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) getLog(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n' || log.back() == ' ')) log.pop_back();
  return log.empty() ? "no message from the driver" : log;
}

class Stage {
 public:
  Stage(const std::string& program, GLenum type, const char* source) : shader_(glCreateShader(type)) {
    const char* stage = type == GL_VERTEX_SHADER ? "vertex" : "fragment";
    if (shader_ == 0) throw std::runtime_error("shader \"" + program + "\": could not create its " + stage + " shader");
    glShaderSource(shader_, 1, &source, nullptr);
    glCompileShader(shader_);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader_, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
      const std::string log = InfoLog(shader_, glGetShaderiv, glGetShaderInfoLog);
      glDeleteShader(shader_);
      throw std::runtime_error("shader \"" + program + "\": the " + stage + " shader does not compile: " + log);
    }
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage() { glDeleteShader(shader_); }
  GLuint Id() const { return shader_; }

 private:
  GLuint shader_;
};

}  // namespace

ShaderProgram::ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : name_(std::move(name)) {
  const Stage vertex(name_, GL_VERTEX_SHADER, vertexSource);
  const Stage fragment(name_, GL_FRAGMENT_SHADER, fragmentSource);
  program_ = GlProgram(glCreateProgram());
  if (!program_) throw std::runtime_error("shader \"" + name_ + "\": could not create the program");
  glAttachShader(program_.Get(), vertex.Id());
  glAttachShader(program_.Get(), fragment.Id());
  glLinkProgram(program_.Get());
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.Get(), GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    throw std::runtime_error("shader \"" + name_ + "\" does not link: " +
                             InfoLog(program_.Get(), glGetProgramiv, glGetProgramInfoLog));
  }
  glDetachShader(program_.Get(), vertex.Id());
  glDetachShader(program_.Get(), fragment.Id());
}

}  // namespace platform
