#include "platform/store/data_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) {
    const std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / "quillop";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    throw std::runtime_error("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
  }
  return std::filesystem::path(home) / ".local" / "share" / "quillop";
}

std::filesystem::path DefaultCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr) {
    const std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / "quillop";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return std::filesystem::path(home) / ".cache" / "quillop";
}

void EnsureDir(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    throw std::runtime_error("cannot create data folder '" + dir.string() + "': " + error.message());
  }
  if (!std::filesystem::is_directory(dir, error)) {
    throw std::runtime_error("cannot use data folder '" + dir.string() + "': it is not a folder");
  }
}

}  // namespace platform
