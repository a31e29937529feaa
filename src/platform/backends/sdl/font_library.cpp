#include "platform/backends/sdl/font_library.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

std::filesystem::path FindFontFile(const char* fileName, std::span<const std::filesystem::path> folders) {
  std::string searched;
  for (const auto& folder : folders) {
    std::error_code error;
    searched += (searched.empty() ? "" : ", ") + folder.string();
    if (!std::filesystem::is_directory(folder, error)) continue;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->path().filename() == fileName) return it->path();
    }
  }
  throw std::runtime_error(std::string("the font ") + fileName + " is in none of " + searched +
                           "; install the fonts-dejavu-core package");
}

std::vector<std::filesystem::path> SystemFontFolders() {
  std::vector<std::filesystem::path> found;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) found.emplace_back(std::filesystem::path(data) / "fonts");
  if (const char* home = std::getenv("HOME"); home && *home) {
    found.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    found.emplace_back(std::filesystem::path(home) / ".fonts");
  }
  found.emplace_back("/usr/local/share/fonts");
  found.emplace_back("/usr/share/fonts");
  return found;
}

FontLibrary::FontLibrary(std::span<const std::filesystem::path> folders)
    : regular_(FindFontFile("DejaVuSans.ttf", folders)), bold_(FindFontFile("DejaVuSans-Bold.ttf", folders)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font& FontLibrary::Get(FontWeight weight, int pixelSize) {
  const std::pair key{weight, std::max(pixelSize, 1)};
  if (auto it = open_.find(key); it != open_.end()) return *it->second;
  const std::filesystem::path& file = weight == FontWeight::Bold ? bold_ : regular_;
  TTF_Font* font = TTF_OpenFont(file.c_str(), key.second);
  if (!font) throw std::runtime_error("could not open the font " + file.string() + ": " + TTF_GetError());
  // Unhinted, as phones draw text: at their pixel densities hinting changes nothing one sees,
  // and FreeType then runs no font program for each glyph (in a browser, code compiled the
  // first time it runs: about a quarter of the first frame's text time).
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  open_.emplace(key, font);
  return *font;
}

}  // namespace platform
