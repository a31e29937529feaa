#pragma once

#include <filesystem>

namespace platform {

// Where the game keeps player data: $XDG_DATA_HOME/quillop when XDG_DATA_HOME holds an
// absolute path (the XDG rule: relative values are ignored), else
// $HOME/.local/share/quillop. Throws std::runtime_error when HOME is needed and unset.
std::filesystem::path DefaultDataDir();

// Where the game keeps what it can make again (the driver's compiled shaders):
// $XDG_CACHE_HOME/quillop when XDG_CACHE_HOME holds an absolute path, else
// $HOME/.cache/quillop; empty when HOME is needed and unset, for nothing has to be kept.
std::filesystem::path DefaultCacheDir();

// Creates dir and its parents when missing. Throws std::runtime_error naming the
// folder when it cannot be created or a non-folder stands in its place.
void EnsureDir(const std::filesystem::path& dir);

}  // namespace platform
