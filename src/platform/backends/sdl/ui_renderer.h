#pragma once

#include <SDL.h>

#include "platform/backends/sdl/ui_picture_textures.h"
#include "platform/backends/sdl/ui_text_cache.h"

namespace platform {

class FontLibrary;
class GameObject;
class PictureLibrary;
class Scene;

// The screen-space UI pass: every active Canvas of a scene over what is already drawn, each
// object's Image (its picture stretched over its rectangle and tinted by its colour, or
// without a picture the rectangle in its colour) and Text (wrapped in its rectangle, aligned,
// centred up and down) in hierarchy order, so later objects cover earlier ones. A button
// that is not interactable is drawn dimmed, with everything on it.
class UiRenderer {
 public:
  UiRenderer(SDL_Renderer* renderer, FontLibrary& fonts, PictureLibrary& pictures);

  // `screenHeight` is the target's height in pixels, to turn the UI's y-up into SDL's y-down.
  void Draw(const Scene& scene, int screenHeight);
  const UiTextCache& Texts() const { return texts_; }

 private:
  void DrawTree(const GameObject& object, bool onCanvas, bool dimmed);
  void DrawImage(const GameObject& object, bool dimmed);
  void DrawText(const GameObject& object, bool dimmed);

  SDL_Renderer* renderer_;
  UiTextCache texts_;
  UiPictureTextures pictures_;
  int screenHeight_ = 0;
};

}  // namespace platform
