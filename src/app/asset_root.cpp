/*
 * Settles which folder the game reads its data from by testing for a scenes/ subfolder. A given
 * folder is returned or refused, never replaced by a fallback; without one, the first candidate
 * that passes wins.
 */
#include "app/asset_root.h"

#include <stdexcept>
#include <vector>

#include <unistd.h>

#include "app/usage_error.h"

namespace quillop::app {

namespace fs = std::filesystem;

namespace {

fs::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) self = fs::absolute(argv0, ec);
  return self.parent_path();
}

bool HoldsAssets(const fs::path& dir) {
  std::error_code ec;
  // With an error code, a folder that cannot be examined counts as no match instead of throwing.
  return fs::is_directory(dir / "scenes", ec);
}

}  // namespace

fs::path FindAssetRoot(const std::string& given, const char* argv0) {
  if (!given.empty()) {
    if (!HoldsAssets(given)) throw UsageError("--assets " + given + ": no scenes/ folder there");
    return given;
  }
  const fs::path exeDir = ExecutableDir(argv0);
  // An executable /usr/bin/quillop gives /usr/share/quillop/assets first.
  const std::vector<fs::path> candidates = {exeDir.parent_path() / "share" / "quillop" / "assets",
                                            fs::path(QUILLOP_SOURCE_ASSETS)};
  for (const fs::path& c : candidates) {
    if (HoldsAssets(c)) return c;
  }
  std::string tried;
  for (const fs::path& c : candidates) tried += " " + c.string();
  throw std::runtime_error("cannot find the game's assets (tried" + tried + "); give --assets DIR");
}

}  // namespace quillop::app
