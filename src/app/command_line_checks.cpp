/*
 * Checks arguments, numbers and paths before a run may use them. The validators are handed to
 * CLI11 and answer with the text of the fault, empty when there is none; the other checks throw
 * UsageError themselves. Numbers must fill the whole text. Paths are first brought to one resolved
 * form, then compared part by part and, for the store's files, by file identity too.
 */
#include "app/command_line_checks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/usage_error.h"

namespace quillop::app {

namespace fs = std::filesystem;

namespace {

// The whole of `text` as a number of type T in decimal: an optional minus where T is signed,
// then digits; no plus, no exponent, no spaces.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  // from_chars stops at the first character it cannot use: "12ab" gives 12 with `end` at the a,
  // hence the comparison with the text's end. Overflow comes back in `error`.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  // weakly_canonical can leave a relative path relative when none of it exists, and it would then
  // match no absolute one.
  fs::path absolute = fs::absolute(path, ec);
  if (ec) absolute = path;
  fs::path resolved = fs::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal() : resolved;
}

// Finds hard links, which path names cannot show. If neither file exists, `ec` is set and the
// answer is false.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

// Compares whole parts, so /d/analytics2 is not inside /d/analytics, though the string begins the
// same. The folder itself counts as inside.
bool Inside(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

}  // namespace

void RefuseEmptyArguments(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.empty()) {
      throw UsageError("argument " + std::to_string(i) + " is empty: give each option a value, or leave it out");
    }
    // CLI11 reads "--option=" as "--option" and takes the next argument for its value.
    if (arg.starts_with("--") && arg.find('=') == arg.size() - 1) {
      throw UsageError(std::string(arg.substr(0, arg.size() - 1)) + " is given an empty value: give it one, or leave it out");
    }
  }
}

CLI::Validator WholeNumberFrom(int least) {
  const std::string range = std::to_string(least) + " to " + std::to_string(std::numeric_limits<int>::max());
  return CLI::Validator(
      [least, range](std::string& text) -> std::string {
        // Wider than int, so 3000000000 is read in full and refused by the range instead of
        // wrapping.
        long long value = 0;
        const bool whole = ParseWhole(text, value);
        if (whole && value >= least && value <= std::numeric_limits<int>::max()) return {};
        if (whole && value < least) return "must be at least " + std::to_string(least) + ", not " + text;
        return "must be a whole number from " + range + ", not \"" + text + "\"";
      },
      "INT in " + range);
}

CLI::Validator Unsigned64() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        if (ParseWhole(text, value)) return {};
        return "must be a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
               ", not \"" + text + "\"";
      },
      "UINT64");
}

CLI::Validator SecondsFromZero() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        char* end = nullptr;
        // strtod also reads "inf" and "nan", which isfinite refuses, and stops early at "2s",
        // which the `end` test refuses. For an empty text `end` stays null and matches nothing.
        const double seconds = text.empty() ? -1 : std::strtod(text.c_str(), &end);
        if (end == text.c_str() + text.size() && std::isfinite(seconds) && seconds >= 0) return {};
        return "must be a number of seconds, at least 0, not \"" + text + "\"";
      },
      "SECONDS");
}

void RefuseOutputOverPlayerData(const fs::path& output, const fs::path& dataDir, const std::string& option) {
  const fs::path out = Resolved(output);
  const fs::path data = Resolved(dataDir);
  bool clash = Inside(out, data / "analytics");
  for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
    // The name is compared as well, since a store not yet created has no file to be identical
    // with.
    clash = clash || out == data / name || SameFile(out, data / name);
  }
  if (clash) {
    throw UsageError(option + " " + output.string() + ": the player's data is kept there (in " + dataDir.string() +
                     "); write it elsewhere");
  }
}

void RequireRegularFile(const fs::path& file, const std::string& option) {
  std::error_code ec;
  // Follows symbolic links, so a link to a regular file passes.
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) throw UsageError(option + " " + file.string() + ": no such file");
  if (!fs::is_regular_file(status)) throw UsageError(option + " " + file.string() + ": not a regular file");
}

}  // namespace quillop::app
