// The key-value store against the floors it is built on: reads against a bare
// std::unordered_map, durable writes against a bare SQLite INSERT OR REPLACE with
// the same file settings (apart, and paired in one loop for a ratio that load on the
// machine does not skew), and Refresh when nothing changed. What durability costs:
// a bare write synced at every commit (synchronous=FULL, the store's setting) against
// one synced only at checkpoints (NORMAL), paired in one loop. Write benchmarks report
// the median call in microseconds.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/backends/sqlite/sqlite_store.h"

namespace {

constexpr int kKeys = 1000;

std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("player/stat/" + std::to_string(i));
  return keys;
}

// A uniquely named folder under the temporary folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillop-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

double Median(std::vector<double>& samples) {
  if (samples.empty()) return 0;
  const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

// Times each call; the median is steadier than the mean, which WAL checkpoints (an
// fsync every thousand pages) pull up.
class CallTimer {
 public:
  explicit CallTimer(benchmark::State& state) : state_(state) {
    samples_.reserve(static_cast<std::size_t>(state.max_iterations));
  }
  CallTimer(const CallTimer&) = delete;
  CallTimer& operator=(const CallTimer&) = delete;
  template <class Call>
  void Time(Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    samples_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  ~CallTimer() { state_.counters["median_us"] = Median(samples_); }

 private:
  benchmark::State& state_;
  std::vector<double> samples_;
};

void BM_UnorderedMapLookup(benchmark::State& state) {
  const std::vector<std::string> keys = MakeKeys();
  std::unordered_map<std::string, int> map;
  for (int i = 0; i < kKeys; ++i) map.emplace(keys[i], i);
  std::size_t next = 0;
  for (auto _ : state) {
    const auto it = map.find(keys[next]);
    benchmark::DoNotOptimize(it == map.end() ? -1 : it->second);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_UnorderedMapLookup);

void BM_SqliteStoreGetInt(benchmark::State& state) {
  const std::vector<std::string> keys = MakeKeys();
  ScratchDir dir;
  platform::SqliteStore store(dir.Path());
  for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], i);
  const platform::KeyValueStore& reader = store;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reader.GetInt(keys[next], -1));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_SqliteStoreGetInt);

// The per-frame cost of watching for other processes when none wrote.
void BM_SqliteStoreRefreshUnchanged(benchmark::State& state) {
  ScratchDir dir;
  platform::SqliteStore store(dir.Path());
  store.SetInt("player/coins", 1);
  for (auto _ : state) store.Refresh();
}
BENCHMARK(BM_SqliteStoreRefreshUnchanged);

void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// The floor for a durable write: the store's table and file settings, one prepared
// INSERT OR REPLACE in SQLite's own implicit transaction, nothing else.
class BareTable {
 public:
  enum class Sync { Full, Normal };

  explicit BareTable(const std::filesystem::path& file, Sync sync = Sync::Full) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    Check(db_, sqlite3_open_v2(file.c_str(), &db_, flags, nullptr));
    Check(db_, sqlite3_exec(db_, sync == Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr,
                            nullptr, nullptr));
    Check(db_, sqlite3_exec(db_,
                            "PRAGMA journal_mode=WAL;"
                            "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL,"
                            " type INTEGER NOT NULL CHECK (type IN (0, 1)), int_value INTEGER, text_value TEXT)"
                            " WITHOUT ROWID",
                            nullptr, nullptr, nullptr));
    Check(db_, sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO entries VALUES (?1, 0, ?2, NULL)", -1,
                                  SQLITE_PREPARE_PERSISTENT, &insert_, nullptr));
  }
  ~BareTable() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }
  BareTable(const BareTable&) = delete;
  BareTable& operator=(const BareTable&) = delete;

  void Put(const std::string& key, int value) {
    sqlite3_bind_text(insert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert_, 2, value);
    Check(db_, sqlite3_step(insert_));
    sqlite3_reset(insert_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
};

const std::string kWriteKey = "player/coins";

void BM_BareSqliteInsertOrReplace(benchmark::State& state) {
  ScratchDir dir;
  BareTable table(dir.Path() / "bare.db");
  int value = 0;
  CallTimer timer(state);
  for (auto _ : state) timer.Time([&] { table.Put(kWriteKey, ++value); });
}
BENCHMARK(BM_BareSqliteInsertOrReplace)->Unit(benchmark::kMicrosecond);

void BM_SqliteStoreSetInt(benchmark::State& state) {
  ScratchDir dir;
  platform::SqliteStore store(dir.Path());
  platform::KeyValueStore& writer = store;
  int value = 0;
  CallTimer timer(state);
  for (auto _ : state) timer.Time([&] { writer.SetInt(kWriteKey, ++value); });
}
BENCHMARK(BM_SqliteStoreSetInt)->Unit(benchmark::kMicrosecond);

// Both writes in turn within one loop, so load from elsewhere on the machine falls
// on both alike; reports each median and their ratio.
void BM_SetIntOverBareInsertPaired(benchmark::State& state) {
  ScratchDir dir;
  BareTable table(dir.Path() / "bare.db");
  platform::SqliteStore store(dir.Path());
  platform::KeyValueStore& writer = store;
  std::vector<double> bare, ours;
  bare.reserve(static_cast<std::size_t>(state.max_iterations));
  ours.reserve(static_cast<std::size_t>(state.max_iterations));
  int value = 0;
  for (auto _ : state) {
    ++value;
    auto start = std::chrono::steady_clock::now();
    table.Put(kWriteKey, value);
    auto middle = std::chrono::steady_clock::now();
    writer.SetInt(kWriteKey, value);
    auto end = std::chrono::steady_clock::now();
    bare.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
    ours.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
  }
  const double bareMedian = Median(bare);
  const double ourMedian = Median(ours);
  state.counters["bare_median_us"] = bareMedian;
  state.counters["store_median_us"] = ourMedian;
  state.counters["ratio"] = ourMedian / bareMedian;
}
BENCHMARK(BM_SetIntOverBareInsertPaired)->Unit(benchmark::kMicrosecond);

// A commit synced to the disk against one that is not, in turn within one loop.
void BM_FullSyncOverNormalPaired(benchmark::State& state) {
  ScratchDir dir;
  BareTable full(dir.Path() / "full.db", BareTable::Sync::Full);
  BareTable normal(dir.Path() / "normal.db", BareTable::Sync::Normal);
  std::vector<double> fullTimes, normalTimes;
  fullTimes.reserve(static_cast<std::size_t>(state.max_iterations));
  normalTimes.reserve(static_cast<std::size_t>(state.max_iterations));
  int value = 0;
  for (auto _ : state) {
    ++value;
    auto start = std::chrono::steady_clock::now();
    normal.Put(kWriteKey, value);
    auto middle = std::chrono::steady_clock::now();
    full.Put(kWriteKey, value);
    auto end = std::chrono::steady_clock::now();
    normalTimes.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
    fullTimes.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
  }
  const double fullMedian = Median(fullTimes);
  const double normalMedian = Median(normalTimes);
  state.counters["full_median_us"] = fullMedian;
  state.counters["normal_median_us"] = normalMedian;
  state.counters["ratio"] = fullMedian / normalMedian;
}
BENCHMARK(BM_FullSyncOverNormalPaired)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
