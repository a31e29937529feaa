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
// the game's own, and integers the game cannot use for the key (not a 32-bit whole number, a
// level or multiplier below 1, a flag other than 0 or 1), are refused with
// UsageError (bad usage). list and get leave a damaged store as it is and throw
// platform::StoreDamaged; set and reset set it aside and go on.
void RunPrefs(const PrefsOptions& options, const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace quillop::app
