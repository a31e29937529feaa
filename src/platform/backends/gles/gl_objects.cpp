#include "platform/backends/gles/gl_objects.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace platform {

void CheckGl(const char* what) {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  // Later errors of the same call are flushed, so the next check starts clean.
  while (glGetError() != GL_NO_ERROR) {
  }
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", error);
  throw std::runtime_error(std::string("OpenGL ES: could not ") + what + " (error " + code + ")");
}

void UploadChecks::After(const char* what) {
  if (when_ == When::AtOnce) {
    CheckGl(what);
  } else if (!pending_) {
    pending_ = what;
  }
}

void UploadChecks::AtFrameStart() {
  if (!pending_) return;
  const char* what = pending_;
  pending_ = nullptr;
  CheckGl(what);
}

GlTexture MakeRgbaTexture(int width, int height, int rowPixels, const void* rgba, UploadChecks& checks,
                          const char* what) {
  GlTexture texture = MakeGlTexture();
  glBindTexture(GL_TEXTURE_2D, texture.Get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  checks.After(what);
  return texture;
}

}  // namespace platform
