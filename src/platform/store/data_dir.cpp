#include "platform/store/data_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

namespace {

// The XDG rule: `variable`'s folder when it holds an absolute path (relative values are
// ignored), else the one under $HOME; the game's own folder inside. Empty when HOME is needed
// and unset.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& underHome) {
  if (const char* xdg = std::getenv(variable); xdg != nullptr) {
    const std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / "quillop";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return std::filesystem::path(home) / underHome / "quillop";
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  std::filesystem::path folder = XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
  if (folder.empty()) {
    throw std::runtime_error("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
  }
  return folder;
}

std::filesystem::path DefaultCacheDir() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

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
