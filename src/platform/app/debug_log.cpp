/*
 * Records each line in memory, then writes and flushes it to the stream if there is one.
 */
#include "platform/app/debug_log.h"

namespace platform {

void DebugLog::Log(std::string_view line) {
  lines_.Add(std::string(line));
  if (out_) *out_ << line << std::endl;
}

void DebugLog::LogOnce(std::string_view line) {
  if (once_.emplace(line).second) Log(line);
}

}  // namespace platform
