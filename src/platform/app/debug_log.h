#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/bounded_history.h"

namespace platform {

// The debug log: lines for the developer, written to a stream (standard error in the app)
// and the latest of them kept in memory so that tests can read them (BoundedHistory).
class DebugLog {
 public:
  // No stream: lines are kept in memory only.
  explicit DebugLog(std::ostream* out = nullptr) : out_(out) {}

  void Log(std::string_view line);
  // Logs the line unless it was logged so before in this run: for a fault that would
  // otherwise repeat every level.
  void LogOnce(std::string_view line);
  const std::vector<std::string>& Lines() const { return lines_.Records(); }

 private:
  std::ostream* out_;
  BoundedHistory<std::string> lines_;
  std::unordered_set<std::string> once_;
};

}  // namespace platform
