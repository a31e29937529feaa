#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// The latest records of something that goes on for as long as the game runs (calls made,
// lines said, events sent), kept for tests and tools to read. It holds at least the last
// `keep` records and never more than twice that: when full, the older half goes at once,
// so adding stays cheap and a run of any length keeps its memory flat.
template <class T>
class BoundedHistory {
 public:
  static constexpr std::size_t kDefaultKeep = 512;

  explicit BoundedHistory(std::size_t keep = kDefaultKeep) : keep_(keep > 0 ? keep : 1) {}

  void Add(T record) {
    if (records_.size() >= 2 * keep_) {
      records_.erase(records_.begin(), records_.end() - static_cast<std::ptrdiff_t>(keep_));
    }
    records_.push_back(std::move(record));
  }

  // Oldest first.
  const std::vector<T>& Records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  std::size_t keep_;
  std::vector<T> records_;
};

}  // namespace platform
