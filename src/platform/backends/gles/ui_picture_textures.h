#pragma once

#include <string>
#include <unordered_map>

#include "platform/backends/gles/gl_objects.h"

namespace platform {

class PictureLibrary;

// The UI's pictures as GL textures, made once per picture and kept for the run, filtered
// like the text textures so pictures and text draw through the same program.
class UiPictureTextures {
 public:
  // Needs the GL context current while it lives.
  UiPictureTextures(PictureLibrary& pictures, UploadChecks& checks) : pictures_(pictures), checks_(checks) {}
  UiPictureTextures(const UiPictureTextures&) = delete;
  UiPictureTextures& operator=(const UiPictureTextures&) = delete;

  struct Texture {
    GlTexture texture;
    int width = 0;
    int height = 0;
  };
  // The picture's texture; a DataError from the library when the picture cannot be read, a
  // std::runtime_error with the GL error when the texture cannot be made.
  const Texture& Get(const std::string& name);

 private:
  PictureLibrary& pictures_;
  UploadChecks& checks_;
  std::unordered_map<std::string, Texture> textures_;
};

}  // namespace platform
