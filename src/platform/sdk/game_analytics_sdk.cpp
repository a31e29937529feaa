/*
 * Turns each analytics call into one JSON record for the log and answers remote configuration
 * queries from a held copy. Events are written whether or not Initialize has run, while the
 * queries give empty strings until RemoteConfigsReady holds.
 */
#include "platform/sdk/game_analytics_sdk.h"

#include <stdexcept>

namespace platform {

std::string_view ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached only by a number cast to the enum that matches none of its values.
  throw std::invalid_argument("unknown progression status " + std::to_string(static_cast<int>(status)));
}

GameAnalyticsSdk::GameAnalyticsSdk(SdkRecordLog log, RemoteConfig remoteConfig)
    : log_(std::move(log)), remoteConfig_(std::move(remoteConfig)) {}

void GameAnalyticsSdk::Initialize() {
  initialized_ = true;
  log_.Write({{"call", "Initialize"}});
}

void GameAnalyticsSdk::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                           std::string_view progression02, std::optional<std::int32_t> score) {
  // An ordered_json keeps keys in insertion order, so the score, when given, comes last.
  nlohmann::ordered_json record{{"call", "NewProgressionEvent"},
                                {"status", ToString(status)},
                                {"progression01", progression01},
                                {"progression02", progression02}};
  // Tests for presence, not value, so a score of 0 is still written.
  if (score) record["score"] = *score;
  log_.Write(std::move(record));
}

void GameAnalyticsSdk::NewDesignEvent(std::string_view eventId, float value) {
  log_.Write({{"call", "NewDesignEvent"}, {"eventId", eventId}, {"value", JsonFloat(value)}});
}

std::string GameAnalyticsSdk::GetRemoteConfigsValueAsString(std::string_view key) const {
  // A caller cannot tell a configuration that is not ready from a missing key or a stored empty
  // value.
  if (!RemoteConfigsReady()) return {};
  const auto found = remoteConfig_.values.find(key);
  return found == remoteConfig_.values.end() ? std::string() : found->second;
}

std::string GameAnalyticsSdk::GetABTestingId() const {
  return RemoteConfigsReady() ? remoteConfig_.abTestId : std::string();
}

std::string GameAnalyticsSdk::GetABTestingVariantId() const {
  return RemoteConfigsReady() ? remoteConfig_.abTestVariant : std::string();
}

}  // namespace platform
