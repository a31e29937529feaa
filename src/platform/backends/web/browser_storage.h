#pragma once

#include <optional>
#include <string>
#include <vector>

// The page's localStorage, synchronous: a write is in the browser's storage when the call
// returns, so a reload or a killed tab right after it keeps it.
namespace platform::browser_storage {

std::optional<std::string> Get(const std::string& key);
// Throws std::runtime_error when the browser refuses the write (storage full or disabled).
void Set(const std::string& key, const std::string& value);
void Remove(const std::string& key);
// Every stored key that starts with `prefix`.
std::vector<std::string> KeysStartingWith(const std::string& prefix);

}  // namespace platform::browser_storage
