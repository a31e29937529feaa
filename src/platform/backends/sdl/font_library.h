#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <span>
#include <vector>

namespace platform {

enum class FontWeight { Regular, Bold };

// The first folder of `folders` that holds `fileName` (searched recursively, as font
// packages nest their files); an exception naming the folders and the package when none does.
std::filesystem::path FindFontFile(const char* fileName, std::span<const std::filesystem::path> folders);

// The system's usual font folders, the user's own first.
std::vector<std::filesystem::path> SystemFontFolders();

// DejaVu Sans in both weights, opened once per pixel size and kept while the library lives.
// Owns SDL_ttf's initialisation.
class FontLibrary {
 public:
  // Finds DejaVuSans.ttf and DejaVuSans-Bold.ttf in `folders`; throws when either is missing.
  explicit FontLibrary(std::span<const std::filesystem::path> folders = SystemFontFolders());
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The font at `pixelSize` (at least 1); an exception when SDL_ttf cannot open it.
  TTF_Font& Get(FontWeight weight, int pixelSize);

 private:
  std::filesystem::path regular_;
  std::filesystem::path bold_;
  std::map<std::pair<FontWeight, int>, TTF_Font*> open_;
};

}  // namespace platform
