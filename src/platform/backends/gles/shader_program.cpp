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

// A stage's compile status is asked only when the program does not link: each question waits
// for the driver, and asking after the link lets the driver compile both stages (and, in a
// browser, the programs) while the caller goes on.
class Stage {
 public:
  Stage(const std::string& program, GLenum type, const char* source) : type_(type), shader_(glCreateShader(type)) {
    if (shader_ == 0) throw std::runtime_error("shader \"" + program + "\": could not create its " + Name() + " shader");
    glShaderSource(shader_, 1, &source, nullptr);
    glCompileShader(shader_);
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage() { glDeleteShader(shader_); }
  GLuint Id() const { return shader_; }

  // Throws when the stage did not compile, with the driver's message.
  void CheckCompiled(const std::string& program) const {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader_, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    throw std::runtime_error("shader \"" + program + "\": the " + Name() + " shader does not compile: " +
                             InfoLog(shader_, glGetShaderiv, glGetShaderInfoLog));
  }

 private:
  std::string Name() const { return type_ == GL_VERTEX_SHADER ? "vertex" : "fragment"; }

  GLenum type_;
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
    vertex.CheckCompiled(name_);
    fragment.CheckCompiled(name_);
    throw std::runtime_error("shader \"" + name_ + "\" does not link: " +
                             InfoLog(program_.Get(), glGetProgramiv, glGetProgramInfoLog));
  }
  glDetachShader(program_.Get(), vertex.Id());
  glDetachShader(program_.Get(), fragment.Id());
}

}  // namespace platform
