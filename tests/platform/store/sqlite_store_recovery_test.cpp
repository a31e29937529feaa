#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "file_bytes.h"
#include "platform/backends/sqlite/sqlite_store.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// The first bytes of a real store file: a valid header whose pages are cut off.
std::string TruncatedStore(std::size_t size) {
  ::testing_support::TempDir other;
  SqliteStore(other.Path()).SetString("name", "Quill");
  return testing::ReadBytes(other.Path() / "prefs.db").substr(0, size);
}

// A store of several pages cut to its first size bytes, as a copy or a disk that stopped
// part-way leaves it: what is left of the header and the first pages is sound.
std::string StoreOfSeveralPagesCutAt(std::size_t size) {
  ::testing_support::TempDir other;
  {
    SqliteStore store(other.Path());
    for (int i = 0; i < 200; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'a' + i % 26));
  }
  const std::string whole = testing::ReadBytes(other.Path() / "prefs.db");
  if (whole.size() <= size) throw std::runtime_error("the store is smaller than the cut");
  return whole.substr(0, size);
}

// Files set aside in the folder: everything named like "prefs.db.corrupt-*", sorted.
std::vector<std::string> KeptNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.db.corrupt-")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Sends stderr to /dev/null for the object's lifetime.
class SilencedStderr {
 public:
  SilencedStderr() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
  ~SilencedStderr() {
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  SilencedStderr(const SilencedStderr&) = delete;
  SilencedStderr& operator=(const SilencedStderr&) = delete;

 private:
  int saved_;
};

class SqliteStoreRecoveryTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir.Path() / "prefs.db"; }

  // Opens the store, returning what it printed on stderr.
  std::string OpenAndWrite(const char* key) {
    ::testing::internal::CaptureStderr();
    try {
      SqliteStore store(dir.Path());
      store.SetInt(key, 1);
    } catch (...) {
      ::testing::internal::GetCapturedStderr();
      throw;
    }
    return ::testing::internal::GetCapturedStderr();
  }

  ::testing_support::TempDir dir;
};

TEST_F(SqliteStoreRecoveryTest, DamagedFileIsKeptAsideWithAWarningAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"random bytes", RandomBytes(4096, 1)},
      {"plain text", "not a database\n"},
      {"header cut short", TruncatedStore(20)},
      {"pages cut off", TruncatedStore(100)},
      // SQLite reads the missing half of the page as zeros: without a check the rows
      // there come back as an empty key holding 0 and the rest is gone.
      {"cut in the middle of the rows' page", TruncatedStore(4096 + 2048)},
      {"cut in the middle of a page of many", StoreOfSeveralPagesCutAt(3 * 4096 + 2048)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directory(dir.Path());
    testing::WriteBytes(File(), c.bytes);

    const std::string warning = OpenAndWrite("after");

    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_THAT(warning, StartsWith("warning: "));
    EXPECT_THAT(warning, HasSubstr(File().string()));
    // SQLite may have made an empty -wal and -shm while finding the damage; they go
    // aside with the file.
    const std::vector<std::string> kept = KeptNames(dir.Path());
    ASSERT_GE(kept.size(), 1u);
    for (std::size_t i = 1; i < kept.size(); ++i) {
      EXPECT_THAT(kept[i], ::testing::AnyOf(kept[0] + "-wal", kept[0] + "-shm"));
    }
    EXPECT_THAT(warning, HasSubstr((dir.Path() / kept[0]).string())) << "the warning names where the file went";
    EXPECT_EQ(testing::ReadBytes(dir.Path() / kept[0]), c.bytes);

    SqliteStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("after", 0), 1) << "the fresh store keeps writes";
    EXPECT_EQ(reopened.List().size(), 1u);
  }
}

// A -wal can hold the newest writes: it must leave with its file, unchanged, never
// folded into the damaged file nor deleted. The -shm is only an index of the -wal,
// which SQLite may rebuild when it had to open the file to find the damage.
TEST_F(SqliteStoreRecoveryTest, StaleLogFilesGoAsideWithTheDamagedFile) {
  struct Case {
    const char* name;
    std::string bytes;
    bool shmKeptAsIs;
  };
  const Case cases[] = {
      {"foreign header", RandomBytes(4096, 1), true},
      {"database header, pages cut off", TruncatedStore(100), false},
  };
  const std::string wal = RandomBytes(8192, 2);
  const std::string shm = RandomBytes(32768, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directory(dir.Path());
    testing::WriteBytes(File(), c.bytes);
    testing::WriteBytes(dir.Path() / "prefs.db-wal", wal);
    testing::WriteBytes(dir.Path() / "prefs.db-shm", shm);

    OpenAndWrite("after");

    const std::vector<std::string> kept = KeptNames(dir.Path());
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1], kept[0] + "-shm");
    EXPECT_EQ(kept[2], kept[0] + "-wal");
    EXPECT_EQ(testing::ReadBytes(dir.Path() / kept[0]), c.bytes);
    EXPECT_EQ(testing::ReadBytes(dir.Path() / kept[2]), wal);
    if (c.shmKeptAsIs) {
      EXPECT_EQ(testing::ReadBytes(dir.Path() / kept[1]), shm);
    }
    EXPECT_EQ(SqliteStore(dir.Path()).List().size(), 1u);
  }
}

TEST_F(SqliteStoreRecoveryTest, ALaterDamageNeverReplacesAKeptFile) {
  const std::string first = RandomBytes(4096, 1);
  const std::string second = RandomBytes(4096, 2);
  testing::WriteBytes(File(), first);
  OpenAndWrite("one");
  testing::WriteBytes(File(), second);
  const std::string warning = OpenAndWrite("two");

  std::vector<std::string> kept = KeptNames(dir.Path());
  std::erase_if(kept, [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
  ASSERT_EQ(kept.size(), 2u);
  // Both moves usually fall in the same second; the second then gets a "-1" suffix.
  EXPECT_EQ(testing::ReadBytes(dir.Path() / kept[0]), first);
  EXPECT_EQ(testing::ReadBytes(dir.Path() / kept[1]), second);
  EXPECT_THAT(warning, HasSubstr(kept[1]));
}

TEST_F(SqliteStoreRecoveryTest, EmptyFileIsAFreshStoreNotDamage) {
  testing::WriteBytes(File(), "");
  EXPECT_EQ(OpenAndWrite("key"), "");
  EXPECT_TRUE(KeptNames(dir.Path()).empty());
  EXPECT_EQ(SqliteStore(dir.Path()).GetInt("key", 0), 1);
}

// Processes meeting the same damaged file: one moves it aside, the others must then
// use its fresh store rather than move that aside too. The race is narrow, so it runs
// many rounds.
TEST_F(SqliteStoreRecoveryTest, ProcessesRepairingAtOnceKeepOneCopyAndEveryWrite) {
  constexpr int kRounds = 40;
  const std::vector<std::string> keys = {"first", "second", "third"};
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directory(dir.Path());
    testing::WriteBytes(File(), RandomBytes(4096, 1));
    testing::Pipe go;
    std::vector<pid_t> children;
    for (const std::string& key : keys) {
      children.push_back(testing::ForkChild([&go, &key, this] {
        go.CloseWrite();
        go.Receive();
        const SilencedStderr quiet;  // the warning is expected from one of them
        SqliteStore(dir.Path()).SetInt(key, 1);
      }));
    }
    go.CloseRead();
    go.Send(std::string(keys.size(), 'g').data(), keys.size());
    for (pid_t child : children) EXPECT_EQ(testing::WaitForChild(child), "exit 0");

    ASSERT_EQ(KeptNames(dir.Path()).size(), 1u) << "only one process may move the damaged file";
    SqliteStore store(dir.Path());
    for (const std::string& key : keys) EXPECT_EQ(store.GetInt(key, 0), 1) << key;
  }
}

}  // namespace
}  // namespace platform
