// Rows the store did not write itself (a hand edit, another program, an old bug): a value
// that is not what its key's type says is damage, and must cost the player that key only.
#include <algorithm>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "platform/backends/sqlite/sqlite_store.h"
#include "support/raw_store.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing_support::ExecuteOnStoreFile;
using ::testing_support::QueryIntOnStoreFile;

// The declared types handed to the store when it opens; a row is judged against the entry for its
// key. The key "other", which the tests also store, is left out on purpose of this list, so it
// shows that a key with no declared type survives the mending too.
const std::vector<KeyType> kTypes = {{"LEVEL", StoredType::Int}, {"_CURRENCY_", StoredType::Int},
                                     {"_TEST_ID", StoredType::Text}, {"_TEST_VARIANT", StoredType::Text}};

// One way to damage a row, with what must be left afterwards. The name also becomes the gtest name
// once its punctuation and spaces are dropped, so two names may not differ in those alone.
struct Case {
  const char* name;
  const char* sql;      // run on the file after the good keys were stored
  const char* badKey;   // the key that must start again from its default
  int levelAfter;       // what LEVEL reads as (default 1) once the store is mended
};

// The values go in as key, type, integer, text, where type 0 marks an integer and 1 a text. INSERT
// OR REPLACE overwrites the good row, so LEVEL falls back to 1 when it was the row hit and stays 4
// when _TEST_VARIANT was. The number 4294967307 is 2^32 + 11: cut to 32 bits it would pass for a
// plausible level 11. The last case uses a plain INSERT, because a blob key differs from the text
// key and adds a row beside the good LEVEL, which keeps its 4.
const Case kCases[] = {
    {"an integer key holding the text '11'", "INSERT OR REPLACE INTO entries VALUES ('LEVEL', 1, NULL, '11')", "LEVEL", 1},
    {"an integer holding text", "INSERT OR REPLACE INTO entries VALUES ('LEVEL', 0, 'eleven', NULL)", "LEVEL", 1},
    {"an integer holding NULL", "INSERT OR REPLACE INTO entries VALUES ('LEVEL', 0, NULL, NULL)", "LEVEL", 1},
    {"an integer holding a blob", "INSERT OR REPLACE INTO entries VALUES ('LEVEL', 0, X'0B', NULL)", "LEVEL", 1},
    {"an integer holding a real", "INSERT OR REPLACE INTO entries VALUES ('LEVEL', 0, 11.5, NULL)", "LEVEL", 1},
    {"an integer beyond 32 bits", "INSERT OR REPLACE INTO entries VALUES ('LEVEL', 0, 4294967307, NULL)", "LEVEL", 1},
    {"a type the table does not know",
     "PRAGMA ignore_check_constraints = 1; INSERT OR REPLACE INTO entries VALUES ('LEVEL', 7, 11, NULL)", "LEVEL", 1},
    {"a text key holding an integer", "INSERT OR REPLACE INTO entries VALUES ('_TEST_VARIANT', 0, 2, NULL)",
     "_TEST_VARIANT", 4},
    {"a text holding a blob", "INSERT OR REPLACE INTO entries VALUES ('_TEST_VARIANT', 1, NULL, X'42')", "_TEST_VARIANT",
     4},
    // Blobs sort after texts, so this copy came last and pinned the level at 99.
    {"LEVEL a second time under a blob name", "INSERT INTO entries VALUES (CAST('LEVEL' AS BLOB), 0, 99, NULL)", "LEVEL",
     4},
};

class SqliteStoreStoredTypesTest : public ::testing::TestWithParam<Case> {
 protected:
  std::filesystem::path File() const { return dir.Path() / "prefs.db"; }

  // The inner block closes the store before the raw SQL runs, so the damage is done to a file that
  // this store no longer has open.
  void StoreGoodKeysThenDamage() {
    {
      SqliteStore store(dir.Path(), kTypes);
      store.SetInt("LEVEL", 4);
      store.SetInt("_CURRENCY_", 500);
      store.SetString("_TEST_ID", "t1");
      store.SetString("_TEST_VARIANT", "b");
      store.SetInt("other", 3);
    }
    ExecuteOnStoreFile(File(), GetParam().sql);
  }

  // The -wal and -shm companions are skipped, so the size of the result is the number of times a
  // database was set aside.
  std::vector<std::filesystem::path> Kept() const {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
        kept.push_back(entry.path());
      }
    }
    return kept;
  }

  ::testing_support::TempDir dir;
};

TEST_P(SqliteStoreStoredTypesTest, TheBadKeyStartsFromItsDefaultEveryGoodKeyStaysAndACopyIsKept) {
  const Case& c = GetParam();
  StoreGoodKeysThenDamage();
  // Counted before the store opens, since opening is what mends the file; the kept copy is later
  // held against this number.
  const long long rowsBefore = QueryIntOnStoreFile(File(), "SELECT count(*) FROM entries");

  ::testing::internal::CaptureStderr();
  {
    SqliteStore store(dir.Path(), kTypes);
    // The capture ends right after the constructor, so the warning has to come from opening the
    // store and not from the first read of the bad key.
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_THAT(warning, StartsWith("warning: "));
    EXPECT_THAT(warning, HasSubstr(c.badKey));

    EXPECT_EQ(store.GetInt("LEVEL", 1), c.levelAfter);
    EXPECT_EQ(store.GetInt("_CURRENCY_", 0), 500);
    EXPECT_EQ(store.GetString("_TEST_ID", ""), "t1");
    EXPECT_EQ(store.GetInt("other", 0), 3);
    // Reading a default would not tell a missing key from a bad one that is papered over, so the
    // key itself must be gone. LEVEL gets no such check because in the blob name case its good row
    // remains.
    if (std::string(c.badKey) == "_TEST_VARIANT") {
      EXPECT_FALSE(store.HasKey("_TEST_VARIANT"));
    }
    // With LEVEL lost, the default 1 plus 1 gives 2; with LEVEL intact, 4 plus 1 gives 5. The
    // reopened store below must read the same number, which proves that the write reached the
    // mended file.
    EXPECT_EQ(store.AddInt("LEVEL", 1, 1), c.levelAfter + 1) << "the level moves on again";
  }

  const std::vector<std::filesystem::path> kept = Kept();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(QueryIntOnStoreFile(kept[0], "SELECT count(*) FROM entries"), rowsBefore) << "the copy holds every row";

  ::testing::internal::CaptureStderr();
  SqliteStore reopened(dir.Path(), kTypes);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the mended store is said to be damaged once only";
  EXPECT_EQ(reopened.GetInt("LEVEL", 1), c.levelAfter + 1);
  EXPECT_EQ(Kept().size(), 1u);
}

// In Report mode the constructor must throw StoreDamaged, naming both the file and the key, and
// must not mend anything: the file stays the same byte for byte and no copy appears.
TEST_P(SqliteStoreStoredTypesTest, ReportingLeavesTheFileAsItIs) {
  StoreGoodKeysThenDamage();
  const std::string before = testing::ReadBytes(File());
  try {
    SqliteStore store(dir.Path(), kTypes, OnStoreDamage::Report);
    ADD_FAILURE() << "a damaged store opened for reading without a word";
  } catch (const StoreDamaged& error) {
    EXPECT_THAT(error.what(), HasSubstr(File().string()));
    EXPECT_THAT(error.what(), HasSubstr(GetParam().badKey));
  }
  EXPECT_EQ(testing::ReadBytes(File()), before);
  EXPECT_TRUE(Kept().empty());
}

// gtest accepts only letters, digits and underscores in these names, so "an integer holding NULL"
// becomes "anintegerholdingNULL".
INSTANTIATE_TEST_SUITE_P(Rows, SqliteStoreStoredTypesTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char ch : std::string(info.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  }
  return name;
});

// A file that is no database is reported the same way, and left where it is.
TEST(SqliteStoreReport, AFileThatIsNoDatabaseIsReportedAndLeft) {
  ::testing_support::TempDir dir;
  testing::WriteBytes(dir.Path() / "prefs.db", "not a database");
  // The type list is empty, so the refusal can only come from the file itself and not from a row
  // of the wrong type.
  EXPECT_THROW(SqliteStore(dir.Path(), {}, OnStoreDamage::Report), StoreDamaged);
  EXPECT_EQ(testing::ReadBytes(dir.Path() / "prefs.db"), "not a database");
}

}  // namespace
}  // namespace platform
