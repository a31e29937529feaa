#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

// Linked programs kept on disk between runs as the driver's own binaries (glProgramBinary),
// so a start loads what an earlier one linked instead of compiling GLSL again: the first
// compile is the driver's costliest moment before the first frame. A binary is found by the
// program's name and used only when it was made from the same two sources by the same
// driver; anything else (no folder, a damaged or stale file, a driver that refuses the
// binary, a WebGL context that has no binaries) compiles from source as if there were no
// cache. Nothing here throws: a cache that cannot be read or written only makes starts slower.
class ProgramCache {
 public:
  // Keeps nothing.
  ProgramCache() = default;
  explicit ProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // What a binary must have been made from; asks the current context who its driver is.
  std::uint64_t KeyFor(const char* vertexSource, const char* fragmentSource) const;

  // Gives `program` the binary kept for `name` under `key`; true when it is linked from it.
  // False leaves `program` without a binary, ready to be linked from source.
  bool Load(GLuint program, std::string_view name, std::uint64_t key) const;

  // Keeps the linked `program`'s binary for `name` under `key`, replacing what was kept.
  void Store(GLuint program, std::string_view name, std::uint64_t key) const;

  bool Enabled() const { return !folder_.empty(); }
  std::filesystem::path FileFor(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
