#include "platform/backends/gles/ui_text_cache.h"

#include <algorithm>
#include <stdexcept>

#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/ui_colors.h"

namespace platform {

namespace {

// Headings and button labels read better in the bold face.
constexpr float kBoldFromFontSize = 32;

int WrapAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::LEFT: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::RIGHT: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::CENTER: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

UiTextCache::UiTextCache(FontLibrary& fonts, UploadChecks& checks) : fonts_(fonts), checks_(checks) {}

const UiTextCache::Picture& UiTextCache::Get(const Text& text, int pixelSize, int wrapWidth) {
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
  entry.picture = {};
  ++renders_;
  if (entry.text.empty()) return;
  const Text& text = *entry.owner.Get();
  TTF_Font& font = fonts_.Get(text.fontSize >= kBoldFromFontSize ? FontWeight::Bold : FontWeight::Regular,
                              entry.pixelSize);
  TTF_SetFontWrappedAlign(&font, WrapAlign(entry.alignment));
  const SDL_Color color = ToSdlColor(entry.color);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(&font, entry.text.c_str(), {color.r, color.g, color.b, 255},
                                                         static_cast<Uint32>(entry.wrapWidth));
  if (!rendered) throw std::runtime_error("could not render the text \"" + entry.text + "\": " + TTF_GetError());
  // GL takes the bytes in R, G, B, A order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) throw std::runtime_error(std::string("could not convert a text's picture: ") + SDL_GetError());
  try {
    entry.picture = {MakeRgbaTexture(rgba->w, rgba->h, rgba->pitch / 4, rgba->pixels, checks_, "make a texture of a text"),
                     rgba->w, rgba->h};
  } catch (...) {
    SDL_FreeSurface(rgba);
    throw;
  }
  SDL_FreeSurface(rgba);
}

void UiTextCache::Sweep() {
  std::erase_if(entries_, [](const auto& item) {
    return item.second.owner.Get() != item.first;
  });
}

}  // namespace platform
