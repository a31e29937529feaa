#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace platform {

class PictureLibrary;

// The UI's pictures as textures, made once per picture and kept for the run. They are stored
// in the format and with the filtering of the text textures, so that pictures and text draw
// through the same pipeline.
class UiPictureTextures {
 public:
  UiPictureTextures(SDL_Renderer* renderer, PictureLibrary& pictures) : renderer_(renderer), pictures_(pictures) {}
  UiPictureTextures(const UiPictureTextures&) = delete;
  UiPictureTextures& operator=(const UiPictureTextures&) = delete;
  ~UiPictureTextures();

  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  // The picture's texture; a DataError from the library when the picture cannot be read, a
  // std::runtime_error with SDL's reason when the texture cannot be made.
  const Texture& Get(const std::string& name);

 private:
  SDL_Renderer* renderer_;
  PictureLibrary& pictures_;
  std::unordered_map<std::string, Texture> textures_;
};

}  // namespace platform
