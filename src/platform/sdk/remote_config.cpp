/*
 * Turns a JSON file into a RemoteConfig and refuses whatever does not fit the expected shape.
 * ReadRemoteConfigFile checks the path, reads the whole text, has ParseJson parse it and hands the
 * tree to a Reader. The Reader walks the tree member by member and passes the JSON path down, so
 * that each error it throws names both file and place. The configuration is returned only once the
 * walk ends, so a faulty file yields no partial result.
 */
#include "platform/sdk/remote_config.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/errors.h"
#include "platform/data/json_file.h"

namespace platform {

namespace {

class Reader {
 public:
  explicit Reader(std::string fileName) : fileName_(std::move(fileName)) {}

  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    throw DataError(fileName_ + ": " + path + ": " + what);
  }

  void ExpectObject(const nlohmann::json& node, const std::string& path) const {
    if (!node.is_object()) Fail(path, "expected an object");
  }

  std::string Text(const nlohmann::json& node, const std::string& path) const {
    if (!node.is_string()) Fail(path, "expected a string");
    return node.get<std::string>();
  }

  RemoteConfig Read(const nlohmann::json& root) const {
    ExpectObject(root, "/");
    RemoteConfig config;
    // Replaces the struct's default of false, which is left to stand for a missing file.
    config.ready = true;
    for (const auto& [key, node] : root.items()) {
      const std::string path = "/" + key;
      if (key == "ready") {
        if (!node.is_boolean()) Fail(path, "expected true or false");
        config.ready = node.get<bool>();
      } else if (key == "abTest") {
        ReadAbTest(node, path, config);
      } else if (key == "values") {
        ExpectObject(node, path);
        // {"values": {"speed": "1.5"}} stores the text 1.5 under speed; a bare number there fails
        // with the path /values/speed.
        for (const auto& [name, value] : node.items()) config.values[name] = Text(value, path + "/" + name);
      } else {
        Fail(path, "unknown member (expected ready, abTest or values)");
      }
    }
    return config;
  }

 private:
  void ReadAbTest(const nlohmann::json& node, const std::string& path, RemoteConfig& config) const {
    ExpectObject(node, path);
    for (const auto& [key, value] : node.items()) {
      if (key == "id") {
        config.abTestId = Text(value, path + "/id");
      } else if (key == "variant") {
        config.abTestVariant = Text(value, path + "/variant");
      } else {
        Fail(path + "/" + key, "unknown member (expected id or variant)");
      }
    }
  }

  std::string fileName_;
};

}  // namespace

RemoteConfig ReadRemoteConfigFile(const std::filesystem::path& file) {
  std::error_code ec;
  // With an error code exists() reports false instead of throwing, so a path whose status cannot
  // be read also gives the not-ready configuration.
  if (!std::filesystem::exists(file, ec)) return {};
  const std::string fileName = file.string();
  // Checked before opening: opening a FIFO would wait for a writer.
  if (!std::filesystem::is_regular_file(file, ec)) throw DataError(fileName + ": not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw DataError(fileName + ": cannot be read as a remote configuration file");
  std::ostringstream text;
  text << in.rdbuf();
  return Reader(fileName).Read(ParseJson(text.str(), fileName));
}

}  // namespace platform
