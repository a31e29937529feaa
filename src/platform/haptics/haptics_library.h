#pragma once

#include <filesystem>
#include <functional>

#include "platform/haptics/haptic_pattern.h"
#include "platform/sdk/sdk_record_log.h"

namespace platform {

// The device's haptics, as our local stand-in: a global switch and five patterns. Every call
// is recorded as one JSON object — {"call": "SetHapticsActive", "active": bool} and
// {"call": "Play", "pattern": "SUCCESS", "felt": bool} — where "felt" is false while the switch
// is off, since the device then plays nothing. The switch starts on, as the device's does.
class HapticsLibrary {
 public:
  // Records kept in memory only.
  HapticsLibrary() = default;
  // With a data folder the records are also written to <dataDir>/analytics/haptics.jsonl.
  explicit HapticsLibrary(const std::filesystem::path& dataDir);
  // With the records going to `log`.
  explicit HapticsLibrary(SdkRecordLog log) : log_(std::move(log)) {}

  // The device that plays each pattern felt (none by default: a desktop has no motor).
  void SetDevice(std::function<void(HapticPattern)> device) { device_ = std::move(device); }

  void SetHapticsActive(bool active);
  bool HapticsActive() const { return active_; }
  void Play(HapticPattern pattern);

  const SdkRecordLog& Log() const { return log_; }
  // How many patterns were played while the switch was on.
  int FeltCount() const { return felt_; }

 private:
  SdkRecordLog log_;
  std::function<void(HapticPattern)> device_;
  bool active_ = true;
  int felt_ = 0;
};

}  // namespace platform
