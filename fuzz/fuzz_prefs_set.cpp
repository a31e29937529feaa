// `quillop prefs set KEY VALUE` on any value text, against a real store: the value is
// refused as bad usage (UsageError) or stored, and then `get` and `list` show it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/prefs_command.h"
#include "app/usage_error.h"
#include "framework/data/stored_keys.h"
#include "support/temp_dir.h"

namespace {

const testing_support::TempDir& DataDir() {
  static const testing_support::TempDir dir;
  return dir;
}

std::string Run(const std::string& action, const std::string& key, const std::string& value = {}) {
  std::ostringstream out;
  quillop::app::RunPrefs({action, key, value}, DataDir().Path(), out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the key; the rest is the value as typed.
  const Zorvik::StoredKey& key = Zorvik::kStoredKeys[data[0] % Zorvik::kStoredKeys.size()];
  const std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    Run("set", std::string(key.key), value);
  } catch (const quillop::app::UsageError&) {
    return 0;
  }
  const nlohmann::json got = nlohmann::json::parse(Run("get", std::string(key.key)));
  if (key.type == platform::StoredType::Text) {
    // Shown as JSON, bytes that are not UTF-8 read as U+FFFD.
    const auto shown = nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (got.at("value") != nlohmann::json::parse(shown)) std::abort();
  } else if (got.at("value").get<long long>() != std::strtoll(value.c_str(), nullptr, 10)) {
    std::abort();
  }
  Run("list", "");
  return 0;
}
