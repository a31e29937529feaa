#include "platform/backends/gles/ui_picture_textures.h"

#include "platform/ui/picture_library.h"

namespace platform {

const UiPictureTextures::Texture& UiPictureTextures::Get(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const RgbaPicture& picture = pictures_.Get(name);
  Texture made{MakeRgbaTexture(picture.width, picture.height, picture.width, picture.rgba.data(), checks_,
                               "make a texture of a picture"),
               picture.width, picture.height};
  return textures_.emplace(name, std::move(made)).first->second;
}

}  // namespace platform
