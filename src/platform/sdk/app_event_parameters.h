#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// One value of a social app event: a 32-bit integer or a 32-bit float.
using AppEventValue = std::variant<std::int32_t, float>;

// The parameters of a social app event: keys in the order they were added, each once.
class AppEventParameters {
 public:
  using Entry = std::pair<std::string, AppEventValue>;

  // A key added twice is an error, as in any map.
  void Add(std::string key, AppEventValue value);

  std::size_t Count() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform
