#include "platform/app/debug_log.h"

namespace platform {

void DebugLog::Log(std::string_view line) {
  lines_.emplace_back(line);
  if (out_) *out_ << line << std::endl;
}

}  // namespace platform
