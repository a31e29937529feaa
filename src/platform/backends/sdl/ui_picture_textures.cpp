/*
 * Turns a library picture into an SDL texture the first time its name is asked for, and returns
 * the stored one afterwards. A texture enters the map only once it is filled, so a failure stores
 * nothing and the next call tries again. The destructor destroys the textures, so the renderer
 * must outlive this object.
 */
#include "platform/backends/sdl/ui_picture_textures.h"

#include <stdexcept>
#include <string>

#include "platform/ui/picture_library.h"

namespace platform {

UiPictureTextures::~UiPictureTextures() {
  for (auto& [name, texture] : textures_) SDL_DestroyTexture(texture.texture);
}

const UiPictureTextures::Texture& UiPictureTextures::Get(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const RgbaPicture& picture = pictures_.Get(name);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
  if (!texture) throw std::runtime_error("could not make a texture of " + name + ": " + SDL_GetError());
  Texture made{texture, picture.width, picture.height};
  // Four bytes a pixel and no padding between rows: a picture 100 pixels wide has a pitch of 400.
  const int pitch = picture.width * 4;
  std::string argb(picture.rgba.size(), '\0');
  const bool converted = SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                                           pitch, SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch) == 0 &&
                         SDL_UpdateTexture(texture, nullptr, argb.data(), pitch) == 0;
  if (!converted) {
    SDL_DestroyTexture(texture);
    throw std::runtime_error("could not fill the texture of " + name + ": " + SDL_GetError());
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return textures_.emplace(name, made).first->second;
}

}  // namespace platform
