#pragma once

#include <filesystem>
#include <string>

namespace quillop::app {

// The folder of the game's data: the one given, else the installed copy beside the
// executable's prefix (<prefix>/share/quillop/assets), else the build tree's source folder.
// An exception names the candidates when none holds a scenes/ folder.
std::filesystem::path FindAssetRoot(const std::string& given, const char* argv0);

}  // namespace quillop::app
