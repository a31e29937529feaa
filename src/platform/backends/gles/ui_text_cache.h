#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/backends/gles/gl_objects.h"
#include "platform/core/life.h"
#include "platform/core/math.h"
#include "platform/ui/widgets.h"

namespace platform {

class FontLibrary;

// Each Text's rendered picture (SDL_ttf), kept as a GL texture and made again only when what it shows
// changes: its string, its size in pixels, its wrap width, colour or alignment. Entries of
// destroyed texts are dropped by Sweep().
class UiTextCache {
 public:
  struct Picture {
    GlTexture texture;  // none for an empty string
    int width = 0;
    int height = 0;
  };

  // Needs the GL context current while it lives.
  UiTextCache(FontLibrary& fonts, UploadChecks& checks);
  UiTextCache(const UiTextCache&) = delete;
  UiTextCache& operator=(const UiTextCache&) = delete;

  // The text drawn at `pixelSize`, wrapped at `wrapWidth` pixels; throws when SDL_ttf
  // cannot render it.
  const Picture& Get(const Text& text, int pixelSize, int wrapWidth);
  // Forgets the pictures of texts that no longer exist.
  void Sweep();

  // Pictures made so far, for the cache's own accounting.
  std::size_t Renders() const { return renders_; }
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<const Text> owner;
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;
    Color color;
    TextAlignment alignment = TextAlignment::CENTER;
    Picture picture;
  };
  void Render(Entry& entry);

  FontLibrary& fonts_;
  UploadChecks& checks_;
  std::unordered_map<const Text*, Entry> entries_;
  std::size_t renders_ = 0;
};

}  // namespace platform
