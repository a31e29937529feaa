/*
 * Recognises a file that does not start as an SQLite database and renames it, together with its
 * companions, to a free name. MoveCorruptStoreAside takes that name from AsideName, which counts
 * up until the name is free with each of the suffixes.
 */
#include "platform/backends/sqlite/corrupt_store.h"

#include <ctime>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::sqlite {

namespace {

// SQLite's companion files, which belong to the main file they sit beside.
constexpr std::array<const char*, 3> kSuffixes = {"", "-wal", "-shm"};

// Extends the file name itself; the path operator / would name a child of the file instead.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.native() + suffix);
}

bool AnyExists(const std::filesystem::path& base) {
  for (const char* suffix : kSuffixes) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link also counts as existing.
    if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(base, suffix), error))) return true;
  }
  return false;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  const std::size_t size = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
  return std::string(text.data(), size);
}

}  // namespace

bool HasDatabaseHeader(const std::filesystem::path& file) {
  // The explicit length keeps the zero byte that ends the 16-byte header.
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // missing, or unreadable: SQLite reports why
  std::array<char, kMagic.size()> start{};
  in.read(start.data(), start.size());
  const auto got = static_cast<std::size_t>(in.gcount());
  // A file of 1 to 15 bytes differs in length from the header and so fails.
  return got == 0 || std::string_view(start.data(), got) == kMagic;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
  const std::string stem = file.native() + ".corrupt-" + UtcStamp();
  std::filesystem::path target = stem;
  for (int n = 1; AnyExists(target); ++n) target = stem + "-" + std::to_string(n);
  return target;
}

std::filesystem::path MoveCorruptStoreAside(const std::filesystem::path& file) {
  const std::filesystem::path target = AsideName(file);

  for (const char* suffix : kSuffixes) {
    const std::filesystem::path from = WithSuffix(file, suffix);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, error))) continue;
    // A rename replaces an existing file, so this relies on AsideName having found the target
    // names free.
    std::filesystem::rename(from, WithSuffix(target, suffix), error);
    if (error) {
      throw std::runtime_error("cannot move damaged store file '" + from.string() + "' aside: " + error.message());
    }
  }
  return target;
}

}  // namespace platform::sqlite
