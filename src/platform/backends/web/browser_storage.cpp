/*
 * Reads, writes, removes and lists localStorage items from C++ through small JavaScript functions.
 * Text comes back as a UTF-8 copy in malloc memory, which the C++ side owns and frees. Nothing is
 * cached here, so each call goes to the browser.
 */
#include "platform/backends/web/browser_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

// A missing key gives a null pointer, while an item holding an empty text gives a buffer with just
// its NUL, so Get can tell the two apart.
EM_JS(char*, quillop_storage_get, (const char* key), {
  const value = localStorage.getItem(UTF8ToString(key));
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

EM_JS(int, quillop_storage_set, (const char* key, const char* value), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    // The JavaScript exception of a refused write ends here as 0, which Set turns into a C++ one.
    return 0;
  }
});

EM_JS(void, quillop_storage_remove, (const char* key), { localStorage.removeItem(UTF8ToString(key)); });

// The keys starting with the prefix, each followed by a NUL, then one more NUL.
EM_JS(char*, quillop_storage_keys, (const char* prefix), {
  const start = UTF8ToString(prefix);
  const end = String.fromCharCode(0);
  let all = "";
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (key.startsWith(start)) all += key + end;
  }
  all += end;
  const size = lengthBytesUTF8(all) + 1;
  const text = _malloc(size);
  stringToUTF8(all, text, size);
  return text;
});

namespace platform::browser_storage {

namespace {

// A text the page made for us, in memory from malloc, or null: owned here, freed with free.
using PageText = std::unique_ptr<char, decltype(&std::free)>;

}  // namespace

std::optional<std::string> Get(const std::string& key) {
  const PageText text(quillop_storage_get(key.c_str()), &std::free);
  if (!text) return std::nullopt;
  return std::string(text.get());
}

void Set(const std::string& key, const std::string& value) {
  if (!quillop_storage_set(key.c_str(), value.c_str())) {
    throw std::runtime_error("the browser's storage refused to keep " + key + " (full or turned off)");
  }
}

void Remove(const std::string& key) { quillop_storage_remove(key.c_str()); }

std::vector<std::string> KeysStartingWith(const std::string& prefix) {
  const PageText text(quillop_storage_keys(prefix.c_str()), &std::free);
  std::vector<std::string> keys;
  // Each step passes one key and its NUL: "ab" and "c" arrive as ab, NUL, c, NUL, NUL, and the
  // loop stops at the last NUL. With no match the first byte is already NUL.
  for (const char* key = text.get(); *key; key += keys.back().size() + 1) keys.emplace_back(key);
  return keys;
}

}  // namespace platform::browser_storage
