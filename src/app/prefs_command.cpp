#include "app/prefs_command.h"

#include <charconv>
#include <climits>
#include <string>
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

// What the game can use of an integer key: a flag is 0 or 1, a level or a multiplier at
// least 1, others any 32-bit whole number.
std::string Range(const Zorvik::StoredKey& known) {
  if (known.minValue == 0 && known.maxValue == 1) return "0 or 1";
  return "a whole number from " + std::to_string(known.minValue) + " to " + std::to_string(known.maxValue);
}

int ParseInt(const Zorvik::StoredKey& known, const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < known.minValue || value > known.maxValue) {
    throw UsageError(std::string(known.key) + " takes " + Range(known) + ", got \"" + text + "\"");
  }
  return value;
}

}  // namespace

void RunPrefs(const PrefsOptions& options, const std::filesystem::path& dataDir, std::ostream& out) {
  if (options.action == "set" || options.action == "get") KnownKey(options.key);
  if (options.action == "set" && KnownKey(options.key).type == platform::StoredType::Int) {
    ParseInt(KnownKey(options.key), options.value);  // refused before the store is opened
  }
  platform::EnsureDir(dataDir);
  // Showing the keys changes nothing, a damaged file included: it is reported (exit 1) and
  // left for the game or `reset` to set aside.
  const bool readOnly = options.action == "list" || options.action == "get";
  platform::SqliteStore store(dataDir, Zorvik::StoredKeyTypes(),
                              readOnly ? platform::OnStoreDamage::Report : platform::OnStoreDamage::SetAside);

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
      store.SetInt(options.key, ParseInt(known, options.value));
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
