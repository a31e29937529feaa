#include "platform/data/json_file.h"

#include "platform/core/errors.h"
#include "platform/resources/resources.h"

namespace platform {

nlohmann::json ParseJson(const std::string& text, const std::string& fileName) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Besides syntax errors the parser throws out_of_range for a number too large for a double
    // ("1e400"). Every message begins with the library's own tag, "[json.exception.parse_error.101] ".
    std::string message = e.what();
    if (const auto end = message.find("] "); message.starts_with("[json.") && end != std::string::npos) {
      message.erase(0, end + 2);
    }
    throw DataError(fileName + ": " + message);
  }
}

nlohmann::json ReadJsonFile(const Resources& resources, const std::string& relativePath) {
  std::string text;
  try {
    text = resources.ReadText(relativePath);
  } catch (const std::exception& e) {
    throw DataError(relativePath + ": " + e.what());
  }
  return ParseJson(text, relativePath);
}

}  // namespace platform
