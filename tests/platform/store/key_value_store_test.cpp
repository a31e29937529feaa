/*
 * Checks the behaviour that both key-value stores must share, running each typed test once on
 * MemoryStore and once on SqliteStore. A backend struct opens the store, the fixture holds it, and
 * the test bodies use it only through the KeyValueStore interface. After a body on SQLite,
 * TearDown opens a second store on the same folder and compares the two lists, so what the body
 * wrote is also checked in the file.
 */
#include "platform/store/key_value_store.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/null/memory_store.h"
#include "platform/backends/sqlite/sqlite_store.h"
#include "store_printers.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using Entries = std::vector<StoredEntry>;

// The field that does not belong to the type stays 0 or empty, so that whole entries can be
// compared with those from List().
StoredEntry IntEntry(std::string key, int value) { return {std::move(key), StoredType::Int, value, {}}; }
StoredEntry TextEntry(std::string key, std::string value) {
  return {std::move(key), StoredType::Text, 0, std::move(value)};
}

// Each Open gives a new, empty store, so there is nothing to compare after reopening and
// kPersistent is false.
struct MemoryBackend {
  static constexpr bool kPersistent = false;
  std::unique_ptr<KeyValueStore> Open() { return std::make_unique<MemoryStore>(); }
};

// The folder belongs to the backend object, so a second Open works on the same files as the first.
struct SqliteBackend {
  static constexpr bool kPersistent = true;
  ::testing_support::TempDir dir;
  std::unique_ptr<KeyValueStore> Open() { return std::make_unique<SqliteStore>(dir.Path()); }
};

// Every case runs on both backends. For a backend that keeps a file, a second store
// opened on it at the end must list exactly what the first one holds in memory.
template <class Backend>
class KeyValueStoreTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if constexpr (Backend::kPersistent) {
      // The first store is still open here, so its writes must be visible to another store without
      // being closed first.
      EXPECT_EQ(backend.Open()->List(), store->List()) << "the file differs from the store's view of it";
    }
  }

  // Must stay above store, which is opened from it. Being destroyed in reverse order, the SQLite
  // store closes before its folder is removed.
  Backend backend;
  std::unique_ptr<KeyValueStore> store = backend.Open();
};

// gtest calls GetName with the index of the type, which is not needed here, and uses the result in
// the test names.
struct BackendName {
  template <class Backend>
  static std::string GetName(int) {
    return Backend::kPersistent ? "Sqlite" : "Memory";
  }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(KeyValueStoreTest, Backends, BackendName);

TYPED_TEST(KeyValueStoreTest, EmptyStoreReadsDefaults) {
  // The this-> is required because the base class depends on the template parameter. The local
  // reference then hides the member pointer of the same name.
  KeyValueStore& store = *this->store;
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins", 7), 7);
  EXPECT_EQ(store.GetString("name", "nobody"), "nobody");
  EXPECT_TRUE(store.List().empty());
  // Refreshing a store that was never written to must neither fail nor bring up entries.
  store.Refresh();
  EXPECT_TRUE(store.List().empty());
}

TYPED_TEST(KeyValueStoreTest, IntsRoundTrip) {
  KeyValueStore& store = *this->store;
  const std::vector<int> values = {0, 1, -1, 42, INT_MAX, INT_MIN};
  for (int value : values) {
    const std::string key = "int " + std::to_string(value);
    store.SetInt(key, value);
    EXPECT_TRUE(store.HasKey(key));
    // The default has to differ from the stored value, or a lost value would go unnoticed. For all
    // values listed here it is 5.
    EXPECT_EQ(store.GetInt(key, value == 5 ? 6 : 5), value) << key;
  }
  // Overwrites a key from the loop, so the list must still have six entries and not seven.
  store.SetInt("int 42", 43);
  EXPECT_EQ(store.GetInt("int 42", 0), 43);
  EXPECT_EQ(store.List().size(), values.size());
}

TYPED_TEST(KeyValueStoreTest, TextsRoundTripByteForByte) {
  KeyValueStore& store = *this->store;
  // The texts with NULs are built with explicit lengths, 7 and 11, because construction from a
  // plain literal would stop at the first NUL.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "Quill"},
      {"empty", ""},
      {"unicode \xE2\x9C\x93", "\xC3\xBC\x6E\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 \xF0\x9F\x90\xA7"},
      {std::string("nul\0key", 7), std::string("nul\0inside\0", 11)},
      {"", "the empty key"},
      {"long", std::string(100'000, 'q')},
  };
  // All pairs are written before the first is read, so keys that were mixed up would show as a
  // wrong value.
  for (const auto& [key, value] : cases) store.SetString(key, value);
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(store.HasKey(key));
    EXPECT_EQ(store.GetString(key, "default"), value) << ::testing::PrintToString(key);
  }
  EXPECT_FALSE(store.HasKey("nul")) << "a key must not end at an embedded NUL";
  store.SetString("plain", "Quillop");
  EXPECT_EQ(store.GetString("plain", ""), "Quillop");
}

TYPED_TEST(KeyValueStoreTest, ReadingTheOtherTypeGivesTheDefault) {
  KeyValueStore& store = *this->store;
  store.SetInt("number", 5);
  store.SetString("word", "five");
  // For the getters a value of the other type is as good as missing, though HasKey still finds the
  // key.
  EXPECT_EQ(store.GetString("number", "none"), "none");
  EXPECT_EQ(store.GetInt("word", -9), -9);
  EXPECT_TRUE(store.HasKey("number"));
  EXPECT_TRUE(store.HasKey("word"));

  // Writing the other type replaces the value and its type.
  store.SetString("number", "now text");
  store.SetInt("word", 3);
  EXPECT_EQ(store.GetInt("number", -1), -1);
  EXPECT_EQ(store.GetString("number", ""), "now text");
  EXPECT_EQ(store.GetString("word", "none"), "none");
  EXPECT_EQ(store.GetInt("word", 0), 3);
  // One entry per key: the new type replaces the old value and does not stand beside it.
  EXPECT_EQ(store.List(), (Entries{TextEntry("number", "now text"), IntEntry("word", 3)}));
}

TYPED_TEST(KeyValueStoreTest, AddIntCountsFromTheDefaultWhenNoIntIsStored) {
  KeyValueStore& store = *this->store;
  // The missing key counts as 10, so 10 + 5 = 15 is stored. The next call starts from that 15 and
  // gives 15 - 20 = -5.
  EXPECT_EQ(store.AddInt("coins", 5, 10), 15);
  EXPECT_EQ(store.AddInt("coins", -20, 10), -5) << "the default only applies to a missing key";
  EXPECT_EQ(store.GetInt("coins", 0), -5);

  store.SetString("label", "x");
  // A text is no int, so counting starts from the default, 100 + 1 = 101, and the sum replaces the
  // text.
  EXPECT_EQ(store.AddInt("label", 1, 100), 101);
  EXPECT_EQ(store.GetInt("label", 0), 101);
  EXPECT_EQ(store.GetString("label", "gone"), "gone");
}

TYPED_TEST(KeyValueStoreTest, AddIntSaturatesInsteadOfOverflowing) {
  struct Case {
    int start, delta, expected;
  };
  // INT_MAX - 2 plus 5 would end 3 above the limit and stops at INT_MAX. INT_MAX plus INT_MIN is
  // -1, which fits and must be exact, and the last row lands on the limits without passing them.
  const Case cases[] = {
      {INT_MAX - 2, 5, INT_MAX}, {INT_MAX, 1, INT_MAX},    {INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN + 2, -5, INT_MIN}, {INT_MIN, -1, INT_MIN},  {INT_MIN, INT_MIN, INT_MIN},
      {INT_MAX, INT_MIN, -1},     {INT_MIN, INT_MAX, -1},  {0, INT_MIN, INT_MIN},
      {INT_MAX - 1, 1, INT_MAX},  {INT_MIN + 1, -1, INT_MIN},
  };
  KeyValueStore& store = *this->store;
  for (const Case& c : cases) {
    store.SetInt("score", c.start);
    EXPECT_EQ(store.AddInt("score", c.delta, 0), c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(store.GetInt("score", 0), c.expected) << c.start << " + " << c.delta;
  }
  // The limit also holds when the sum starts from the default of a missing key.
  EXPECT_EQ(store.AddInt("from max", 1, INT_MAX), INT_MAX);
  EXPECT_EQ(store.AddInt("from min", -1, INT_MIN), INT_MIN);
}

// An update that returns nothing leaves the key as it was: missing stays missing.
TYPED_TEST(KeyValueStoreTest, UpdateIntStoresWhatTheUpdateReturnsOrLeavesTheKey) {
  KeyValueStore& store = *this->store;
  // Raises a stored value but never lowers it: the result is the new value if that is larger,
  // otherwise nothing.
  const KeyValueStore::IntUpdate raiseTo = [](int stored, int value) -> std::optional<int> {
    return stored < value ? std::optional(value) : std::nullopt;
  };
  // UpdateInt returns the value that holds afterwards. Here 0 < 0 is false, so the default comes
  // back and no key is made; then 30 is stored, and 20 leaves it at 30.
  EXPECT_EQ(store.UpdateInt("best", 0, raiseTo, 0), 0);
  EXPECT_FALSE(store.HasKey("best"));
  EXPECT_EQ(store.UpdateInt("best", 0, raiseTo, 30), 30);
  EXPECT_EQ(store.UpdateInt("best", 0, raiseTo, 20), 30);
  store.SetString("label", "x");
  // The default 5 is not below 1, so nothing is written and the text survives, unlike with AddInt.
  EXPECT_EQ(store.UpdateInt("label", 5, raiseTo, 1), 5) << "a text reads as the default";
  EXPECT_EQ(store.GetString("label", ""), "x");
  EXPECT_EQ(store.List(), (Entries{IntEntry("best", 30), TextEntry("label", "x")}));
}

TYPED_TEST(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKey) {
  KeyValueStore& store = *this->store;
  store.SetInt("keep", 1);
  store.SetString("drop", "bye");
  store.SetInt("drop too", 2);
  store.DeleteKey("drop");
  store.DeleteKey("drop too");
  // Deleting a missing key is no error and changes nothing.
  store.DeleteKey("never there");
  EXPECT_FALSE(store.HasKey("drop"));
  EXPECT_EQ(store.GetString("drop", "default"), "default");
  EXPECT_EQ(store.GetInt("drop too", -1), -1);
  EXPECT_EQ(store.List(), Entries{IntEntry("keep", 1)});

  // A deleted key can be used again, here with an int where a text was before.
  store.SetInt("drop", 3);
  EXPECT_EQ(store.GetInt("drop", 0), 3);
}

TYPED_TEST(KeyValueStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
  KeyValueStore& store = *this->store;
  store.SetInt("a", 1);
  store.SetString("b", "two");
  store.DeleteAll();
  EXPECT_TRUE(store.List().empty());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetString("b", "gone"), "gone");

  // Reuses a deleted key; the list below must hold the new value and nothing from before
  // DeleteAll.
  store.SetInt("a", 4);
  EXPECT_EQ(store.List(), Entries{IntEntry("a", 4)});
}

TYPED_TEST(KeyValueStoreTest, ListIsSortedBytewiseByKey) {
  KeyValueStore& store = *this->store;
  store.SetString("b", "bee");
  store.SetInt("\xC3\xA4", 4);  // UTF-8 lead byte 0xC3 sorts after ASCII
  store.SetInt("a2", 2);
  store.SetString("B", "big bee");
  store.SetInt("a", 1);
  store.SetInt("", 0);
  // Ints and texts share one order. The empty key comes first, "B" (0x42) precedes "a" (0x61), and
  // "a" precedes the longer "a2". Bytes count as unsigned: compared as signed chars, 0xC3 would be
  // negative and sort ahead of the letters.
  EXPECT_EQ(store.List(), (Entries{IntEntry("", 0), TextEntry("B", "big bee"), IntEntry("a", 1), IntEntry("a2", 2),
                                   TextEntry("b", "bee"), IntEntry("\xC3\xA4", 4)}));
}

}  // namespace
}  // namespace platform
