/*
 * Forwards level progress, design events and remote-configuration queries to the analytics
 * library, which is looked up through the current engine at each call. The three level reports
 * share one helper that adds the app version and the padded level text; only a completion carries
 * a score. Nothing is kept here, so every answer reflects the library's present state.
 */
#include "framework/analytics/game_analytics_service.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/app/engine.h"
#include "platform/sdk/sdk_layers.h"

namespace Zorvik {

namespace {

platform::GameAnalyticsSdk& GameAnalytics() { return platform::Engine::Current().Sdks().GameAnalytics(); }

// The level in the custom number format "00000": at least five digits, zero-padded, with
// the minus sign before the digits.
std::string LevelPart(int level) {
  // Widened before the absolute value, because the lowest int has no positive counterpart in 32
  // bits. Level 42 gives "00042", -42 gives "-00042" and 123456 stays whole.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(level)));
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return level < 0 ? "-" + digits : digits;
}

// The version is read at every event: the platform's answer, never a cached one.
void Progression(platform::ProgressionStatus status, int level, std::optional<std::int32_t> score = std::nullopt) {
  GameAnalytics().NewProgressionEvent(status, platform::Engine::Current().AppVersion(), LevelPart(level), score);
}

}  // namespace

GameAnalyticsService::GameAnalyticsService() { Init(); }

void GameAnalyticsService::Init() { GameAnalytics().Initialize(); }

platform::Routine GameAnalyticsService::Initialize() {
  // The constructor has already made this call, so running the routine asks the library to
  // initialise again.
  Init();
  co_await platform::NextFrame{};
}

void GameAnalyticsService::StartLevel(int level) { Progression(platform::ProgressionStatus::Start, level); }

void GameAnalyticsService::LevelCompleted(int level, int score) {
  Progression(platform::ProgressionStatus::Complete, level, score);
}

void GameAnalyticsService::LevelFail(int level) { Progression(platform::ProgressionStatus::Fail, level); }

void GameAnalyticsService::SendCustom(std::string_view eventName, int eventValue) {
  // A float holds whole numbers exactly up to 16777216; larger event values may be rounded.
  GameAnalytics().NewDesignEvent(eventName, static_cast<float>(eventValue));
}

bool GameAnalyticsService::RemoteConfigAreReady() const { return GameAnalytics().RemoteConfigsReady(); }

std::string GameAnalyticsService::GetRemoteConfig(std::string_view key) const {
  // Readiness is not checked here; a caller that depends on it asks RemoteConfigAreReady first.
  return GameAnalytics().GetRemoteConfigsValueAsString(key);
}

std::string GameAnalyticsService::GetABTestID() const { return GameAnalytics().GetABTestingId(); }

std::string GameAnalyticsService::GetABVariant() const { return GameAnalytics().GetABTestingVariantId(); }

}  // namespace Zorvik
