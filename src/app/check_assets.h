#pragma once

#include <filesystem>
#include <ostream>

namespace quillop::app {

// Loads every scene and data asset under the root without playing, and reports each broken
// file on one line of `errors`. Returns the number of broken files.
int CheckAssets(const std::filesystem::path& root, std::ostream& report, std::ostream& errors);

}  // namespace quillop::app
