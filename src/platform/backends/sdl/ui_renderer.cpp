/*
 * Walks the scene's object tree and draws each object before its children. Draw stores the target
 * height, which DrawImage and DrawText need to flip y, and sweeps the text cache before the walk
 * looks anything up. DrawTree hands two flags down by value, whether a canvas has been met and
 * whether a button that is not interactable has, so neither reaches an object's siblings.
 */
#include "platform/backends/sdl/ui_renderer.h"

#include <cmath>

#include "platform/backends/sdl/ui_colors.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace platform {

namespace {

// How much of its colour a disabled button keeps.
constexpr float kDimmedShade = 0.55f;

// Null both when the component is missing and when it is disabled, so callers need one test.
template <class T>
const T* Enabled(const GameObject& object) {
  const T* component = object.GetComponent<T>();
  return component && component->Enabled() ? component : nullptr;
}

Color Dim(Color color, bool dimmed) {
  if (!dimmed) return color;
  return {color.r * kDimmedShade, color.g * kDimmedShade, color.b * kDimmedShade, color.a};
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer, FontLibrary& fonts, PictureLibrary& pictures)
    : renderer_(renderer), texts_(renderer, fonts), pictures_(renderer, pictures) {}

void UiRenderer::Draw(const Scene& scene, int screenHeight) {
  screenHeight_ = screenHeight;
  texts_.Sweep();
  for (const auto& root : scene.Roots()) DrawTree(*root, false, false);
}

void UiRenderer::DrawTree(const GameObject& object, bool onCanvas, bool dimmed) {
  if (!object.ActiveInHierarchy()) return;
  // A disabled Canvas draws nothing itself, but the walk goes on, so an enabled one further down
  // still counts.
  onCanvas = onCanvas || Enabled<Canvas>(object);
  if (onCanvas) {
    // The flag is only ever set here, so an interactable button inside a dimmed one stays dimmed.
    if (const Button* button = Enabled<Button>(object); button && !button->interactable) dimmed = true;
    DrawImage(object, dimmed);
    DrawText(object, dimmed);
  }
  for (const auto& child : object.Children()) DrawTree(*child, onCanvas, dimmed);
}

void UiRenderer::DrawImage(const GameObject& object, bool dimmed) {
  const Image* image = Enabled<Image>(object);
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (!image || !rect) return;
  const RectTransform::Rect r = rect->ScreenRect();
  const SDL_Color c = ToSdlColor(Dim(image->color, dimmed));
  // Leaving before the lookup means that a fully transparent image never loads its picture.
  if (c.a == 0) return;
  // SDL wants the top edge, which is max.y in y-up terms: on a target 960 high, max.y = 900 gives
  // 60.
  const SDL_FRect box{r.min.x, static_cast<float>(screenHeight_) - r.max.y, r.Size().x, r.Size().y};
  if (!image->sprite.empty()) {
    SDL_Texture* picture = pictures_.Get(image->sprite).texture;
    // Objects with the same sprite share one texture, so the tint is set anew before each copy.
    SDL_SetTextureColorMod(picture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(picture, c.a);
    SDL_RenderCopyF(renderer_, picture, nullptr, &box);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &box);
}

void UiRenderer::DrawText(const GameObject& object, bool dimmed) {
  const Text* text = Enabled<Text>(object);
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (!text || !rect || text->text.empty()) return;
  const RectTransform::Rect r = rect->ScreenRect();
  const int pixelSize = static_cast<int>(std::lround(text->fontSize * rect->GetCanvas().ScaleFactor()));
  const int wrapWidth = static_cast<int>(std::lround(r.Size().x));
  const UiTextCache::Picture& picture = texts_.Get(*text, pixelSize, wrapWidth);
  if (!picture.texture) return;
  float left = r.min.x;
  if (text->alignment == TextAlignment::CENTER) left = r.Center().x - static_cast<float>(picture.width) * 0.5f;
  if (text->alignment == TextAlignment::RIGHT) left = r.max.x - static_cast<float>(picture.width);
  const float top = static_cast<float>(screenHeight_) - r.Center().y - static_cast<float>(picture.height) * 0.5f;
  // Whole pixels keep the glyphs sharp.
  const SDL_Rect box{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), picture.width,
                     picture.height};
  // The text's colour is already in its texture, so only a grey is needed: 140 to dim, 255 to undo
  // an earlier dimming.
  const Uint8 shade = dimmed ? ToSdlChannel(kDimmedShade) : 255;
  SDL_SetTextureColorMod(picture.texture, shade, shade, shade);
  SDL_RenderCopy(renderer_, picture.texture, nullptr, &box);
}

}  // namespace platform
