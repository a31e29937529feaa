/*
 * Switches haptics on or off and plays patterns, logging each call even when nothing is felt.
 */
#include "platform/haptics/haptics_library.h"

#include <string>

namespace platform {

// An empty path selects the default log instead of a relative file.
HapticsLibrary::HapticsLibrary(const std::filesystem::path& dataDir)
    : log_(dataDir.empty() ? SdkRecordLog() : SdkRecordLog(dataDir / "analytics" / "haptics.jsonl")) {}

void HapticsLibrary::SetHapticsActive(bool active) {
  active_ = active;
  log_.Write({{"call", "SetHapticsActive"}, {"active", active}});
}

void HapticsLibrary::Play(HapticPattern pattern) {
  if (active_) {
    // Counted even when no device is set.
    ++felt_;
    if (device_) device_(pattern);
  }
  log_.Write({{"call", "Play"}, {"pattern", std::string(EnumName(pattern))}, {"felt", active_}});
}

}  // namespace platform
