#include "platform/data/json_file.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"
#include "platform/resources/resources.h"

namespace platform {

namespace {

// Arrays and objects nest at most this deep in a data file. The parser itself does not
// recurse, but copying, comparing and printing a document do, and the loaders walk it.
constexpr int kMaxJsonDepth = 256;

// Follows the parse to know the JSON path of the value being read, for the error when a
// file nests too deep.
class DepthGuard {
 public:
  explicit DepthGuard(const std::string& fileName) : fileName_(fileName) {}

  bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        StartValue();
        if (open_.size() == kMaxJsonDepth) {
          throw DataError(fileName_ + ": " + Path() + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                          " levels");
        }
        open_.push_back({event == Event::array_start, 0, {}});
        break;
      case Event::key:
        open_.back().key = parsed.get<std::string>();
        break;
      case Event::object_end:
      case Event::array_end:
        open_.pop_back();
        break;
      case Event::value:
        StartValue();
        break;
    }
    return true;
  }

 private:
  struct Open {
    bool array;
    std::size_t count;  // values begun so far, in an array
    std::string key;    // the key being read, in an object
  };

  void StartValue() {
    if (!open_.empty() && open_.back().array) ++open_.back().count;
  }
  std::string Path() const {
    std::string path = "$";
    for (const Open& o : open_) path += o.array ? "[" + std::to_string(o.count - 1) + "]" : "." + o.key;
    return path;
  }

  const std::string& fileName_;
  std::vector<Open> open_;
};

// The deepest nesting of arrays and objects in the text, as the parser meets it: brackets
// inside texts do not count. Past a syntax error the count may be off, which at worst sends
// the text to the guarded parse, and that reports the error.
std::size_t Depth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

nlohmann::json ParseJson(const std::string& text, const std::string& fileName) {
  try {
    // Following every value to know its path costs a call per value: only a text that nests
    // too deep is parsed so, to name where.
    if (Depth(text) <= static_cast<std::size_t>(kMaxJsonDepth)) return nlohmann::json::parse(text);
    return nlohmann::json::parse(text, DepthGuard(fileName));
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
