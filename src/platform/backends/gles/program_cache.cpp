#include "platform/backends/gles/program_cache.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// A file: magic, layout version, key, the driver's binary format, its length, then the binary.
constexpr std::array<char, 4> kMagic = {'Q', 'P', 'B', 'N'};
constexpr std::uint32_t kLayoutVersion = 1;
struct Header {
  std::array<char, 4> magic;
  std::uint32_t version;
  std::uint64_t key;
  std::uint32_t format;
  std::uint32_t length;
};
// Far above any real program's binary (tens of kilobytes): a length past it is damage.
constexpr std::uint32_t kMaxBinaryBytes = 64u << 20;

// FNV-1a, 64 bits: a stale binary only has to differ, not to resist an attacker (the driver
// checks its own binaries as well).
std::uint64_t Mix(std::uint64_t hash, std::string_view text) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  // Ends each part, so "ab"+"c" and "a"+"bc" differ.
  hash ^= 0xff;
  return hash * 0x100000001b3ull;
}

std::string_view GlString(GLenum which) {
  const auto* text = reinterpret_cast<const char*>(glGetString(which));
  return text ? std::string_view(text) : std::string_view();
}

bool HasBinaryFormats() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

}  // namespace

std::filesystem::path ProgramCache::FileFor(std::string_view name) const {
  return folder_ / (std::string(name) + ".program");
}

std::uint64_t ProgramCache::KeyFor(const char* vertexSource, const char* fragmentSource) const {
  std::uint64_t key = 0xcbf29ce484222325ull;
  for (const std::string_view part :
       {std::string_view(vertexSource), std::string_view(fragmentSource), GlString(GL_VENDOR), GlString(GL_RENDERER),
        GlString(GL_VERSION), GlString(GL_SHADING_LANGUAGE_VERSION)}) {
    key = Mix(key, part);
  }
  return key;
}

bool ProgramCache::Load(GLuint program, std::string_view name, std::uint64_t key) const {
  if (!Enabled() || !HasBinaryFormats()) return false;
  std::ifstream in(FileFor(name), std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
  if (header.magic != kMagic || header.version != kLayoutVersion || header.key != key || header.length == 0 ||
      header.length > kMaxBinaryBytes) {
    return false;
  }
  std::vector<char> binary(header.length);
  if (!in.read(binary.data(), static_cast<std::streamsize>(binary.size()))) return false;
  glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return true;
  // A refused binary (an unknown format) leaves an error behind; it is none of the caller's.
  while (glGetError() != GL_NO_ERROR) {
  }
  return false;
}

void ProgramCache::Store(GLuint program, std::string_view name, std::uint64_t key) const {
  if (!Enabled() || !HasBinaryFormats()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0 || static_cast<std::uint32_t>(length) > kMaxBinaryBytes) return;
  std::vector<char> binary(static_cast<std::size_t>(length));
  GLsizei written = 0;
  GLenum format = 0;
  glGetProgramBinary(program, length, &written, &format, binary.data());
  if (glGetError() != GL_NO_ERROR || written <= 0) return;

  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return;
  // Written aside and renamed over, so a start beside this one reads the old file or the new,
  // never half of one.
  const std::filesystem::path file = FileFor(name);
  std::filesystem::path aside = file;
  aside += "." + std::to_string(::getpid()) + ".new";
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    const Header header{kMagic, kLayoutVersion, key, format, static_cast<std::uint32_t>(written)};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(binary.data(), written);
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(aside, error);
      return;
    }
  }
  std::filesystem::rename(aside, file, error);
  if (error) std::filesystem::remove(aside, error);
}

}  // namespace platform
