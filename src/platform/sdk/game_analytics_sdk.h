#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/remote_config.h"
#include "platform/sdk/sdk_record_log.h"

// Our local stand-in for the game-analytics library. Each call that sends something or
// changes the library's state is one record, one JSON object a line in
// <data-dir>/analytics/game-analytics.jsonl:
//   {"call":"Initialize"}
//   {"call":"NewProgressionEvent","status":"Start","progression01":"0.1.0","progression02":"00007"}
//   {"call":"NewProgressionEvent","status":"Complete","progression01":"0.1.0","progression02":"00003","score":12}
//   {"call":"NewDesignEvent","eventId":"coins","value":7.0}
// "status" is Start, Complete or Fail; "score" is present only when one was given; "value"
// is the float as sent. Reading the remote configuration is not recorded: nothing leaves
// the game. The library keeps no queue and does not check its own state: every call is
// recorded as it is made.

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

class GameAnalyticsSdk {
 public:
  GameAnalyticsSdk(SdkRecordLog log, RemoteConfig remoteConfig);

  // May be called again; the library stays initialised.
  void Initialize();
  bool IsInitialized() const { return initialized_; }

  void NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                           std::string_view progression02, std::optional<std::int32_t> score = std::nullopt);
  void NewDesignEvent(std::string_view eventId, float value);

  // The remote configuration is ready once the library is initialised and the back-end's
  // configuration has arrived. Until then every answer below is the empty string.
  bool RemoteConfigsReady() const { return initialized_ && remoteConfig_.ready; }
  // The value under `key`; the empty string for a key the configuration does not hold.
  std::string GetRemoteConfigsValueAsString(std::string_view key) const;
  std::string GetABTestingId() const;
  std::string GetABTestingVariantId() const;

  // A configuration that arrived later, or one a test sets up.
  void SetRemoteConfig(RemoteConfig remoteConfig) { remoteConfig_ = std::move(remoteConfig); }

  const std::vector<nlohmann::ordered_json>& Records() const { return log_.Records(); }
  const SdkRecordLog& Log() const { return log_; }

 private:
  SdkRecordLog log_;
  RemoteConfig remoteConfig_;
  bool initialized_ = false;
};

std::string_view ToString(ProgressionStatus status);

}  // namespace platform
