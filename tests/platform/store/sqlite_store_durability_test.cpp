// "Every write is on disk before the game goes on": each write that returns has been
// synced to the disk, so it outlives a power cut, not only the game being killed.
#include <dlfcn.h>

#include <atomic>

#include "platform/backends/sqlite/sqlite_store.h"
#include "support/temp_dir.h"

namespace {

std::atomic<int> syncs{0};

}  // namespace

// Stands between SQLite and the C library in this test program, counting the syncs that
// reach the disk. Exported, as the build hides what it does not say to export.
extern "C" [[gnu::visibility("default")]] int fdatasync(int fd) {
  using Sync = int (*)(int);
  static const auto real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
  syncs.fetch_add(1);
  return real(fd);
}

extern "C" [[gnu::visibility("default")]] int fsync(int fd) {
  using Sync = int (*)(int);
  static const auto real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
  syncs.fetch_add(1);
  return real(fd);
}

namespace platform {
namespace {

TEST(SqliteStoreDurability, EveryWriteIsSyncedToTheDiskBeforeItReturns) {
  ::testing_support::TempDir dir;
  SqliteStore store(dir.Path());
  store.SetInt("warm-up", 1);  // the log's first frame and header
  constexpr int kWrites = 20;
  for (int i = 0; i < kWrites; ++i) {
    const int before = syncs.load();
    switch (i % 4) {
      case 0: store.SetInt("LEVEL", i); break;
      case 1: store.AddInt("_CURRENCY_", 50, 0); break;
      case 2: store.SetString("_TEST_ID", "t"); break;
      default: store.DeleteKey("_TEST_ID"); break;
    }
    EXPECT_GE(syncs.load() - before, 1) << "write " << i << " returned before it was synced";
  }
}

}  // namespace
}  // namespace platform
