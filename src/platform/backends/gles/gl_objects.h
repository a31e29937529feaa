#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace platform {

// One GL object name with its owner's lifetime: deleted with `Delete` when the holder goes.
// Movable, not copyable. Needs the context that made it to be current when it dies.
template <void (*Delete)(GLuint)>
class GlName {
 public:
  GlName() = default;
  explicit GlName(GLuint name) : name_(name) {}
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    if (this != &other) {
      Reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName() { Reset(); }

  GLuint Get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

 private:
  void Reset() {
    if (name_ != 0) Delete(name_);
    name_ = 0;
  }
  GLuint name_ = 0;
};

inline void DeleteGlTexture(GLuint name) { glDeleteTextures(1, &name); }
inline void DeleteGlBuffer(GLuint name) { glDeleteBuffers(1, &name); }
inline void DeleteGlVertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }
inline void DeleteGlProgram(GLuint name) { glDeleteProgram(name); }

using GlTexture = GlName<DeleteGlTexture>;
using GlBuffer = GlName<DeleteGlBuffer>;
using GlVertexArray = GlName<DeleteGlVertexArray>;
using GlProgram = GlName<DeleteGlProgram>;

inline GlTexture MakeGlTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return GlTexture(name);
}
inline GlBuffer MakeGlBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return GlBuffer(name);
}
inline GlVertexArray MakeGlVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return GlVertexArray(name);
}

// Throws std::runtime_error naming `what` and the GL error when the context has one.
void CheckGl(const char* what);

// When uploads are checked for a GL error. Each check is a round trip to the driver; in a
// browser it goes to the GPU's process and waits there for every command before it, so there
// the uploads of a frame are checked together at the start of the next frame, once the GPU
// has had a frame to do them, rather than one wait each in the middle of the frame.
class UploadChecks {
 public:
  enum class When { AtOnce, NextFrame };
  explicit UploadChecks(When when) : when_(when) {}
  UploadChecks(const UploadChecks&) = delete;
  UploadChecks& operator=(const UploadChecks&) = delete;

  // After an upload: checks at once, or keeps `what` (text that lives for the run) to name
  // when the next frame finds an error.
  void After(const char* what);
  // Checks for the uploads kept since the last frame, naming the first.
  void AtFrameStart();

 private:
  When when_;
  const char* pending_ = nullptr;
};

// A linear-filtered, edge-clamped RGBA texture of `width` × `height` pixels from rows of
// `rowPixels` pixels, top row first (texture coordinate v = 0 is the top). Throws with the
// GL error and `what` when the driver refuses it, when `checks` look.
GlTexture MakeRgbaTexture(int width, int height, int rowPixels, const void* rgba, UploadChecks& checks,
                          const char* what);

}  // namespace platform
