#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/backends/sqlite/sqlite_store.h"
#include "store_printers.h"
#include "support/temp_dir.h"

// The store shared by real processes: each child opens its own SqliteStore on the
// folder after the fork, as a second copy of the game would.
namespace platform {
namespace {

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

class SqliteStoreProcessesTest : public ::testing::Test {
 protected:
  ::testing_support::TempDir dir;
};

TEST_F(SqliteStoreProcessesTest, WritesSurviveAKillRightAfterTheyReturn) {
  testing::Pipe written;
  const pid_t child = testing::ForkChild([&] {
    written.CloseRead();
    SqliteStore store(dir.Path());
    store.SetInt("coins", 1234);
    store.SetString("name", "Quill");
    store.AddInt("deaths", 3, 0);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    written.Send();
    for (;;) ::pause();
  });
  written.CloseWrite();
  written.Receive();
  ::kill(child, SIGKILL);
  ASSERT_EQ(testing::WaitForChild(child), "signal 9");

  SqliteStore reopened(dir.Path());
  const std::vector<StoredEntry> expected = {
      {"coins", StoredType::Int, 1234, {}},
      {"deaths", StoredType::Int, 3, {}},
      {"name", StoredType::Text, 0, "Quill"},
  };
  EXPECT_EQ(reopened.List(), expected);
}

// Each turn reads through Refresh and writes back the read value plus one; a
// Refresh that missed the other process's last write would lose increments.
TEST_F(SqliteStoreProcessesTest, TurnByTurnIncrementsSeeEachOthersWrites) {
  constexpr int kTurns = 1000;
  testing::Pipe toChild;
  testing::Pipe toParent;
  const auto increment = [](SqliteStore& store) {
    store.Refresh();
    store.SetInt("count", store.GetInt("count", 0) + 1);
  };
  const pid_t child = testing::ForkChild([&] {
    toChild.CloseWrite();
    toParent.CloseRead();
    SqliteStore store(dir.Path());
    for (int turn = 1; turn < kTurns; turn += 2) {
      toChild.Receive();
      increment(store);
      toParent.Send();
    }
  });
  toChild.CloseRead();
  toParent.CloseWrite();
  SqliteStore store(dir.Path());
  for (int turn = 0; turn < kTurns; turn += 2) {
    increment(store);
    toChild.Send();
    toParent.Receive();
  }
  ASSERT_EQ(testing::WaitForChild(child), "exit 0");
  store.Refresh();
  EXPECT_EQ(store.GetInt("count", 0), kTurns);
}

// Two processes adding at once, uncoordinated: every AddInt must return a distinct
// total, together exactly 1..2000.
TEST_F(SqliteStoreProcessesTest, ConcurrentAddIntLosesNoUpdate) {
  constexpr int kAddsEach = 1000;
  testing::Pipe go;
  testing::Pipe results[2];
  pid_t children[2];
  for (int i = 0; i < 2; ++i) {
    children[i] = testing::ForkChild([&, i] {
      go.CloseWrite();
      results[i].CloseRead();
      SqliteStore store(dir.Path());
      go.Receive();
      std::vector<int> totals(kAddsEach);
      for (int& total : totals) total = store.AddInt("count", 1, 0);
      Require(std::is_sorted(totals.begin(), totals.end()), "totals went down");
      results[i].Send(totals.data(), totals.size() * sizeof(int));
    });
  }
  go.CloseRead();
  go.Send("gg", 2);
  std::vector<int> all(2 * kAddsEach);
  for (int i = 0; i < 2; ++i) {
    results[i].CloseWrite();
    results[i].Receive(all.data() + i * kAddsEach, kAddsEach * sizeof(int));
  }
  for (pid_t child : children) EXPECT_EQ(testing::WaitForChild(child), "exit 0");

  std::sort(all.begin(), all.end());
  std::vector<int> expected(2 * kAddsEach);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(all, expected);
  EXPECT_EQ(SqliteStore(dir.Path()).GetInt("count", 0), 2 * kAddsEach);
}

// A file-size limit stands in for a full disk: the write throws with the file's
// name, the store still reads the last committed value and writes again once space
// returns.
TEST_F(SqliteStoreProcessesTest, AFailedWriteThrowsAndLeavesTheStoreAsCommitted) {
  const pid_t child = testing::ForkChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    SqliteStore store(dir.Path());
    store.SetString("save", "small");
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit original = limit;
    limit.rlim_cur = 64 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    bool threw = false;
    try {
      store.SetString("save", std::string(1 << 20, 'x'));
    } catch (const std::runtime_error& error) {
      threw = true;
      Require(std::string(error.what()).find(store.File().string()) != std::string::npos,
              std::string("message lacks the file name: ") + error.what());
    }
    Require(threw, "a write past the size limit did not throw");
    Require(store.GetString("save", "") == "small", "the failed write changed what the store reads");
    ::setrlimit(RLIMIT_FSIZE, &original);
    store.SetString("save", "after");
  });
  ASSERT_EQ(testing::WaitForChild(child), "exit 0");
  EXPECT_EQ(SqliteStore(dir.Path()).GetString("save", ""), "after");
}

}  // namespace
}  // namespace platform
