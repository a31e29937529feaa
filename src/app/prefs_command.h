#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace quillop::app {

struct PrefsOptions {
  std::string action;  // list, get, set, reset
  std::string key;
  std::string value;
};

// The stored keys as JSON: list every one, get one, set one, or remove all. Keys other than
// the game's own, and integers that do not parse as 32-bit whole numbers, are refused with
// UsageError (bad usage).
void RunPrefs(const PrefsOptions& options, const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace quillop::app
