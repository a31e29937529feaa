/*
 * Keeps typed entries in localStorage and answers reads from a copy in memory. Opening the store
 * runs Refresh, which parses each prefixed item into that copy and moves aside those it cannot
 * parse. A change goes to the browser first and to the copy second, so a refused write throws
 * before the copy differs from what is stored.
 */
#include "platform/backends/web/browser_store.h"

#include <charconv>
#include <iostream>
#include <optional>

#include "platform/backends/web/browser_storage.h"

namespace platform {

namespace {

std::string ItemKey(std::string_view key) { return BrowserStore::kPrefix + std::string(key); }

// The whole text must be used up: "12" gives 12, while "12x", "+5", an empty text and a number too
// large for int give nothing.
std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Reads one item into `entries`; false when it is damaged.
bool Load(EntryMap& entries, std::string_view key, std::string_view item) {
  // Cuts off the two-character tag, so "i:42" leaves "42"; an item shorter than the tag leaves an
  // empty body instead of making substr throw.
  const std::string_view body = item.substr(item.size() < 2 ? item.size() : 2);
  if (item.starts_with("t:")) {
    entries.SetString(key, body);
    return true;
  }
  if (item.starts_with("i:")) {
    if (const std::optional<int> value = ReadInt(body)) {
      entries.SetInt(key, *value);
      return true;
    }
  }
  return false;
}

}  // namespace

BrowserStore::BrowserStore() { Refresh(); }

void BrowserStore::Refresh() {
  entries_.Clear();
  const std::string prefix = kPrefix;
  // The keys are gathered before the loop starts, so removing an item inside it cannot shift the
  // browser's key indexes and skip one.
  for (const std::string& itemKey : browser_storage::KeysStartingWith(prefix)) {
    const std::optional<std::string> item = browser_storage::Get(itemKey);
    if (!item) continue;
    const std::string key = itemKey.substr(prefix.size());
    if (Load(entries_, key, *item)) continue;
    std::cerr << "quillop: the stored value of " << key << " is damaged; kept aside as " << kCorruptPrefix << key
              << ", and the key starts fresh\n";
    // The copy is written before the original is removed: if the browser refuses it, Set throws
    // and the damaged item is still there.
    browser_storage::Set(kCorruptPrefix + key, *item);
    browser_storage::Remove(itemKey);
  }
}

bool BrowserStore::HasKey(std::string_view key) const { return entries_.Contains(key); }

int BrowserStore::GetInt(std::string_view key, int defaultValue) const { return entries_.GetInt(key, defaultValue); }

void BrowserStore::SetInt(std::string_view key, int value) {
  browser_storage::Set(ItemKey(key), "i:" + std::to_string(value));
  entries_.SetInt(key, value);
}

std::string BrowserStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return entries_.GetString(key, defaultValue);
}

void BrowserStore::SetString(std::string_view key, std::string_view value) {
  browser_storage::Set(ItemKey(key), "t:" + std::string(value));
  entries_.SetString(key, value);
}

int BrowserStore::UpdateInt(std::string_view key, int defaultValue, IntUpdate update, int argument) {
  // The page runs on one thread: nothing writes between this read and the write.
  const std::optional<int> next = update(entries_.GetInt(key, defaultValue), argument);
  // When update gives no value nothing is written, and the caller gets the current value or the
  // default.
  if (next) SetInt(key, *next);
  return entries_.GetInt(key, defaultValue);
}

void BrowserStore::DeleteKey(std::string_view key) {
  browser_storage::Remove(ItemKey(key));
  entries_.Erase(key);
}

void BrowserStore::DeleteAll() {
  for (const std::string& itemKey : browser_storage::KeysStartingWith(kPrefix)) browser_storage::Remove(itemKey);
  entries_.Clear();
}

std::vector<StoredEntry> BrowserStore::List() const { return entries_.List(); }

}  // namespace platform
