#include "platform/backends/gles/shader_program.h"

#include <initializer_list>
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

std::string StageName(GLenum type) { return type == GL_VERTEX_SHADER ? "vertex" : "fragment"; }

GLuint CompileStage(const std::string& program, GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  if (shader == 0) throw std::runtime_error("shader \"" + program + "\": could not create its " + StageName(type) + " shader");
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// A stage's compile status is asked only when the program does not link: each question waits
// for the driver.
void CheckCompiled(const std::string& program, GLenum type, GLuint shader) {
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  throw std::runtime_error("shader \"" + program + "\": the " + StageName(type) + " shader does not compile: " +
                           InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource,
                             ProgramCache cache)
    : name_(std::move(name)), cache_(std::move(cache)) {
  program_ = GlProgram(glCreateProgram());
  if (!program_) throw std::runtime_error("shader \"" + name_ + "\": could not create the program");
  if (cache_.Enabled()) {
    cacheKey_ = cache_.KeyFor(vertexSource, fragmentSource);
    if (cache_.Load(program_.Get(), name_, cacheKey_)) {
      fromCache_ = true;
      checked_ = true;
      return;
    }
    glProgramParameteri(program_.Get(), GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  }
  try {
    vertex_ = CompileStage(name_, GL_VERTEX_SHADER, vertexSource);
    fragment_ = CompileStage(name_, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    DeleteStages();
    throw;
  }
  glAttachShader(program_.Get(), vertex_);
  glAttachShader(program_.Get(), fragment_);
  glLinkProgram(program_.Get());
}

ShaderProgram::~ShaderProgram() { DeleteStages(); }

void ShaderProgram::Check() const {
  if (checked_) return;
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.Get(), GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    CheckCompiled(name_, GL_VERTEX_SHADER, vertex_);
    CheckCompiled(name_, GL_FRAGMENT_SHADER, fragment_);
    throw std::runtime_error("shader \"" + name_ + "\" does not link: " +
                             InfoLog(program_.Get(), glGetProgramiv, glGetProgramInfoLog));
  }
  checked_ = true;
  DeleteStages();
  cache_.Store(program_.Get(), name_, cacheKey_);
}

void ShaderProgram::DeleteStages() const {
  // Deleting an attached stage only marks it: detached first, the driver frees it now.
  for (GLuint* stage : {&vertex_, &fragment_}) {
    if (*stage == 0) continue;
    if (program_) glDetachShader(program_.Get(), *stage);
    glDeleteShader(*stage);
    *stage = 0;
  }
}

}  // namespace platform
