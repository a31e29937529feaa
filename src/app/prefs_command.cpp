#include "app/prefs_command.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/usage_error.h"
#include "framework/data/stored_keys.h"
#include "platform/backends/sqlite/sqlite_store.h"
#include "platform/store/data_dir.h"

namespace quillop::app {

namespace {

// A stored text is bytes as they were given; shown as JSON, bytes that are not UTF-8 read as
// U+FFFD instead of making the whole listing fail.
template <class Json>
std::string Show(const Json& j, int indent = -1) {
  return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

nlohmann::ordered_json Describe(const platform::StoredEntry& e) {
  nlohmann::ordered_json j;
  j["type"] = e.type == platform::StoredType::Int ? "int" : "text";
  if (e.type == platform::StoredType::Int) {
    j["value"] = e.intValue;
  } else {
    j["value"] = e.textValue;
  }
  return j;
}

const Zorvik::StoredKey& KnownKey(const std::string& key) {
  const Zorvik::StoredKey* known = Zorvik::FindStoredKey(key);
  if (!known) {
    std::string keys;
    for (const auto& k : Zorvik::kStoredKeys) keys += (keys.empty() ? "" : ", ") + std::string(k.key);
    throw UsageError("unknown key \"" + key + "\" (the game's keys: " + keys + ")");
  }
  return *known;
}

int ParseInt(const std::string& key, const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    throw UsageError(key + " takes a whole number from -2147483648 to 2147483647, got \"" + text + "\"");
  }
  return value;
}

}  // namespace

void RunPrefs(const PrefsOptions& options, const std::filesystem::path& dataDir, std::ostream& out) {
  if (options.action == "set" || options.action == "get") KnownKey(options.key);
  if (options.action == "set" && KnownKey(options.key).type == platform::StoredType::Int) {
    ParseInt(options.key, options.value);  // refused before the store is opened
  }
  platform::EnsureDir(dataDir);
  platform::SqliteStore store(dataDir);

  if (options.action == "list") {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const platform::StoredEntry& e : store.List()) all[e.key] = Describe(e);
    out << Show(all, 2) << '\n';
  } else if (options.action == "get") {
    const Zorvik::StoredKey& known = KnownKey(options.key);
    nlohmann::ordered_json j;
    j["key"] = options.key;
    j["stored"] = store.HasKey(options.key);
    if (known.type == platform::StoredType::Int) {
      j["type"] = "int";
      j["value"] = store.GetInt(options.key, known.intDefault);
    } else {
      j["type"] = "text";
      j["value"] = store.GetString(options.key, "");
    }
    out << Show(j) << '\n';
  } else if (options.action == "set") {
    const Zorvik::StoredKey& known = KnownKey(options.key);
    if (known.type == platform::StoredType::Int) {
      store.SetInt(options.key, ParseInt(options.key, options.value));
    } else {
      store.SetString(options.key, options.value);
    }
  } else if (options.action == "reset") {
    const auto removed = store.List().size();
    store.DeleteAll();
    out << "removed " << removed << " stored keys\n";
  } else {
    throw UsageError("prefs takes list, get KEY, set KEY VALUE or reset");
  }
}

}  // namespace quillop::app
