#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug log: lines for the developer, written to a stream (standard error in the app)
// and kept in memory so that tests can read them.
class DebugLog {
 public:
  // No stream: lines are kept in memory only.
  explicit DebugLog(std::ostream* out = nullptr) : out_(out) {}

  void Log(std::string_view line);
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::ostream* out_;
  std::vector<std::string> lines_;
};

}  // namespace platform
