/*
 * Keeps one rendered texture for each Text, keyed by its address, and renders again only when a
 * value that Get compares has changed. Get copies those values into the entry, and Render then
 * works from the entry and replaces its texture. The entry's owner reference tells whether the
 * text is still the one the entry was made for, and Sweep drops the entries where it is not.
 */
#include "platform/backends/sdl/ui_text_cache.h"

#include <algorithm>
#include <stdexcept>

#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/ui_colors.h"

namespace platform {

namespace {

// Headings and button labels read better in the bold face.
constexpr float kBoldFromFontSize = 32;

// Aligns the lines within the texture; placing the texture in its rectangle is left to the code
// that draws it.
int WrapAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::LEFT: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::RIGHT: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::CENTER: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

UiTextCache::UiTextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

UiTextCache::~UiTextCache() {
  for (auto& [text, entry] : entries_) {
    if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  }
}

const UiTextCache::Picture& UiTextCache::Get(const Text& text, int pixelSize, int wrapWidth) {
  // SDL_ttf reads a width of 0 as no wrapping except at newlines, and a negative one would turn
  // huge in the unsigned cast in Render.
  wrapWidth = std::max(wrapWidth, 1);
  auto [it, added] = entries_.try_emplace(&text);
  Entry& entry = it->second;
  // A new text at the address of a destroyed one must not show the old one's picture.
  const bool sameOwner = !added && entry.owner.Get() == &text;
  if (sameOwner && entry.text == text.text && entry.pixelSize == pixelSize && entry.wrapWidth == wrapWidth &&
      entry.color == text.color && entry.alignment == text.alignment) {
    return entry.picture;
  }
  if (!sameOwner) entry.owner = Ref<const Text>(&text);
  entry.text = text.text;
  entry.pixelSize = pixelSize;
  entry.wrapWidth = wrapWidth;
  entry.color = text.color;
  entry.alignment = text.alignment;
  Render(entry);
  return entry.picture;
}

void UiTextCache::Render(Entry& entry) {
  if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  // Cleared before anything below can return or throw, so the entry never keeps a pointer to the
  // destroyed texture.
  entry.picture = {};
  ++renders_;
  if (entry.text.empty()) return;
  const Text& text = *entry.owner.Get();
  // The weight follows the text's own size, not the scaled one: size 30 drawn at 60 pixels stays
  // regular.
  TTF_Font& font = fonts_.Get(text.fontSize >= kBoldFromFontSize ? FontWeight::Bold : FontWeight::Regular,
                              entry.pixelSize);
  TTF_SetFontWrappedAlign(&font, WrapAlign(entry.alignment));
  const SDL_Color color = ToSdlColor(entry.color);
  // The glyphs are rendered with full alpha because the colour's alpha is applied once, as the
  // texture's alpha modulation below.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(&font, entry.text.c_str(), {color.r, color.g, color.b, 255},
                                                        static_cast<Uint32>(entry.wrapWidth));
  if (!surface) throw std::runtime_error("could not render the text \"" + entry.text + "\": " + TTF_GetError());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int width = surface->w;
  const int height = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) throw std::runtime_error(std::string("could not make a texture of a text: ") + SDL_GetError());
  SDL_SetTextureAlphaMod(texture, color.a);
  // Drawn at whole pixels, so filtering changes nothing on screen; it matches the pictures'
  // textures, and text and pictures then draw through one pipeline.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  entry.picture = {texture, width, height};
}

void UiTextCache::Sweep() {
  std::erase_if(entries_, [](auto& item) {
    // The key is only compared, never dereferenced, since the text it points to may be gone.
    if (item.second.owner.Get() == item.first) return false;
    if (item.second.picture.texture) SDL_DestroyTexture(item.second.picture.texture);
    return true;
  });
}

}  // namespace platform
