/*
 * Maps relative names to files below one root folder, then tests, reads or lists them. Lookups,
 * reads and listings pass through Resolve, which throws on a path it refuses, so even a plain
 * existence test can throw. Text resources add a step before that, choosing between a name with
 * ".txt" and the bare name.
 */
#include "platform/resources/resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "platform/core/errors.h"

namespace platform {

namespace fs = std::filesystem;

Resources::Resources(fs::path root, RootLinks links) : root_(std::move(root)), links_(links) {
  std::error_code ec;
  // The root need not exist: the part that does is resolved through its links, the rest only
  // normalised. On an error the lexical form stands in.
  canonicalRoot_ = fs::weakly_canonical(root_, ec);
  if (ec) canonicalRoot_ = root_.lexically_normal();
}

fs::path Resources::Resolve(std::string_view relative) const {
  const std::string text(relative);
  if (text.empty()) throw std::invalid_argument("empty resource path");
  // A NUL would end the name early in system calls, and a backslash separates folders on Windows
  // but is an ordinary character elsewhere.
  if (text.find('\0') != std::string::npos || text.find('\\') != std::string::npos) {
    throw std::invalid_argument("resource path \"" + text + "\" has a forbidden character");
  }
  const fs::path path(text);
  // On Windows "C:x" and "/x" are not absolute, yet joining either to the root would replace part
  // of it, so root names and root directories are tested too.
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
    throw std::invalid_argument("resource path \"" + text + "\" must be relative to the asset root");
  }
  for (const fs::path& part : path) {
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    if (part == "..") {
      throw std::invalid_argument("resource path \"" + text + "\" leaves the asset root");
    }
  }
  const fs::path full = root_ / path;
  if (links_ == RootLinks::None) return full;
  // A link inside the root may still point outside it. Without a link below the root the
  // path stays inside; looking for one costs a status per part, far less than resolving
  // the whole path.
  fs::path below = root_;
  bool linked = false;
  std::error_code ec;
  for (const fs::path& part : path) {
    below /= part;
    const fs::file_status status = fs::symlink_status(below, ec);
    if (fs::is_symlink(status)) {
      linked = true;
      break;
    }
    // Nothing can exist below a missing part, so no link can follow.
    if (!fs::exists(status)) break;
  }
  if (!linked) return full;
  const fs::path canonical = fs::weakly_canonical(full, ec);
  if (!ec) {
    // Comparing part by part keeps a sibling with a longer name out: for root /data/assets, the
    // path /data/assets2/x differs at "assets2", where a plain string prefix would match.
    auto [rootEnd, _] = std::mismatch(canonicalRoot_.begin(), canonicalRoot_.end(),
                                      canonical.begin(), canonical.end());
    if (rootEnd != canonicalRoot_.end()) {
      throw std::invalid_argument("resource path \"" + text + "\" leads out of the asset root");
    }
  }
  return full;
}

bool Resources::Exists(std::string_view relative) const {
  std::error_code ec;
  return fs::is_regular_file(Resolve(relative), ec);
}

std::string Resources::ReadText(std::string_view relative) const {
  const fs::path path = Resolve(relative);
  // Checked before opening: opening a FIFO would wait for a writer.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) throw DataError(path.string() + ": not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  // Read in large pieces: a stream's buffer copied into another goes a character at a time.
  std::string text;
  // The last piece usually comes up short and makes read fail, so gcount still lets its bytes in:
  // 70000 bytes arrive as 65536, then 4464, then 0, which ends the loop.
  std::array<char, 65536> piece;
  while (in.read(piece.data(), piece.size()) || in.gcount() > 0) text.append(piece.data(), in.gcount());
  if (in.bad()) throw std::runtime_error(path.string() + ": read failed");
  return text;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> found;
  const fs::path dir = Resolve(folder);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return found;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    // A name must be longer than the ending, so a file called just ".txt" is not listed for
    // ".txt".
    if (!extension.empty() && (name.size() <= extension.size() ||
                               name.compare(name.size() - extension.size(), extension.size(),
                                            extension) != 0)) {
      continue;
    }
    // Generic form joins with '/', so a result can go back into Resolve, which refuses
    // backslashes.
    found.push_back((fs::path(folder) / name).generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string Resources::TextResourcePath(std::string_view name) const {
  const std::string base = "Resources/" + std::string(name);
  // With both files present the ".txt" one wins; with neither, the bare name is returned and
  // reading it fails.
  if (Exists(base + ".txt")) return base + ".txt";
  return base;
}

bool Resources::HasTextResource(std::string_view name) const {
  return Exists(TextResourcePath(name));
}

std::string Resources::LoadTextResource(std::string_view name) const {
  return ReadText(TextResourcePath(name));
}

}  // namespace platform
