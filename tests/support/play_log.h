#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// Every line of a play log, parsed.
inline std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The log's events of one name, in order.
inline std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& log, const std::string& name) {
  std::vector<nlohmann::json> found;
  for (const auto& line : log) {
    if (line["event"] == name) found.push_back(line);
  }
  return found;
}

}  // namespace testing_support
