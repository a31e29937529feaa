#pragma once

#include <ostream>
#include <string>
#include <string_view>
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
  const std::vector<std::string>& Lines() const { return lines_.Records(); }

 private:
  std::ostream* out_;
  BoundedHistory<std::string> lines_;
};

}  // namespace platform
