/*
 * Exercises the store on real files in a temporary folder: what a write leaves for the next open,
 * what two open stores on one folder see of each other, and how a store that cannot be opened or
 * written fails. Persistence is checked by closing one store at the end of a block and opening
 * another on the same folder. The failure tests expect a std::runtime_error whose text holds the
 * path at fault, so that the message alone tells where to look.
 */
#include "platform/backends/sqlite/sqlite_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "store_printers.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

class SqliteStoreTest : public ::testing::Test {
 protected:
  ::testing_support::TempDir dir;
};

TEST_F(SqliteStoreTest, CreatesItsFolderAndFile) {
  const std::filesystem::path nested = dir.Path() / "deep" / "data";
  SqliteStore store(nested);
  EXPECT_EQ(store.File(), nested / "prefs.db");
  EXPECT_TRUE(std::filesystem::is_regular_file(nested / "prefs.db"));
}

// Covers the values most likely to be lost on the way to disk: the smallest int, a text with a
// zero byte inside, a deleted key and a key that changes its type. The list is taken before the
// store closes and must come back equal.
TEST_F(SqliteStoreTest, ReopenedStoreHoldsWhatWasWritten) {
  std::vector<StoredEntry> written;
  {
    SqliteStore store(dir.Path());
    store.SetInt("coins", 250);
    store.SetInt("lowest", INT_MIN);
    // The explicit length 8 counts five letters, the zero byte and two more letters; without it
    // the string would end at the zero byte.
    store.SetString("name", std::string("Quill\0op", 8));
    store.AddInt("deaths", 3, 0);
    store.SetString("removed", "x");
    store.DeleteKey("removed");
    store.SetString("coins", "changed type");
    written = store.List();
  }
  SqliteStore reopened(dir.Path());
  EXPECT_EQ(reopened.List(), written);
  EXPECT_EQ(reopened.GetString("coins", ""), "changed type");
  EXPECT_EQ(reopened.GetInt("deaths", 0), 3);
}

// Two stores on one folder stand in for two processes: each read sees what the other
// committed last, so a game never acts on a value another copy has since changed.
TEST_F(SqliteStoreTest, ReadsSeeAnotherConnectionsLatestWrites) {
  SqliteStore writer(dir.Path());
  SqliteStore reader(dir.Path());
  EXPECT_FALSE(reader.HasKey("level"));
  writer.SetInt("level", 3);
  writer.SetString("hat", "tall");
  EXPECT_TRUE(reader.HasKey("level"));
  EXPECT_EQ(reader.GetInt("level", 0), 3);
  EXPECT_EQ(reader.GetString("hat", ""), "tall");

  writer.DeleteKey("hat");
  writer.AddInt("level", 1, 0);
  EXPECT_EQ(reader.List(), writer.List());

  writer.DeleteAll();
  EXPECT_TRUE(reader.List().empty());
}

TEST_F(SqliteStoreTest, WritesStartFromTheOtherConnectionsLatestValues) {
  SqliteStore a(dir.Path());
  SqliteStore b(dir.Path());
  a.SetInt("count", 10);
  a.SetString("other", "from a");
  // The count goes 10, 11, 12 across the two stores; a store adding to its own old copy would
  // repeat or lose a step.
  EXPECT_EQ(b.AddInt("count", 1, 0), 11) << "AddInt must not work from a stale copy";
  EXPECT_EQ(b.GetString("other", ""), "from a") << "a write brings the whole copy up to date";
  EXPECT_EQ(a.AddInt("count", 1, 0), 12);
  b.SetInt("mine", 1);
  a.Refresh();
  EXPECT_EQ(a.List(), b.List());
}

TEST_F(SqliteStoreTest, UnopenableFileThrowsNamingIt) {
  // A folder in the place of the database file makes opening fail whatever the user's permissions
  // are, so this also works as root.
  std::filesystem::create_directory(dir.Path() / "prefs.db");
  try {
    SqliteStore store(dir.Path());
    FAIL() << "opened a folder as the store file";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr((dir.Path() / "prefs.db").string()));
  }
}

TEST_F(SqliteStoreTest, DataFolderThatIsAFileThrowsNamingIt) {
  const std::filesystem::path notAFolder = dir.Path() / "file";
  testing::WriteBytes(notAFolder, "x");
  try {
    SqliteStore store(notAFolder);
    FAIL() << "used a file as the data folder";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(notAFolder.string()));
  }
}

TEST_F(SqliteStoreTest, ReadOnlyStoreThrowsNamingTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  struct Case {
    const char* name;
    bool folderReadOnly, fileReadOnly;
  };
  for (const Case& c : {Case{"folder", true, false}, Case{"file", false, true}, Case{"both", true, true}}) {
    const std::filesystem::path folder = dir.Path() / c.name;
    // The temporary store creates the folder and file while both are still writable, and is closed
    // at the end of the statement, before the permissions change.
    SqliteStore(folder).SetInt("kept", 1);
    if (c.fileReadOnly) ::chmod((folder / "prefs.db").c_str(), 0444);
    // The folder gets its write permission back at the end of each round, or the temporary folder
    // could not be emptied afterwards.
    if (c.folderReadOnly) ::chmod(folder.c_str(), 0555);
    // Either the constructor or the write may throw; both are accepted as long as the message
    // names the file.
    try {
      SqliteStore store(folder);
      store.SetInt("kept", 2);
      ADD_FAILURE() << c.name << ": wrote to a read-only store";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr((folder / "prefs.db").string())) << c.name;
    }
    ::chmod(folder.c_str(), 0755);
  }
}

}  // namespace
}  // namespace platform
