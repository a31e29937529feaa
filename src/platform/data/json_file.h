#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class Resources;

// Parses a JSON file of the asset root; a DataError with the file, line and column when the
// text is not JSON, or when the file cannot be read.
nlohmann::json ReadJsonFile(const Resources& resources, const std::string& relativePath);
nlohmann::json ParseJson(const std::string& text, const std::string& fileName);

}  // namespace platform
