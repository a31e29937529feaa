#include "framework/analytics/analytics_service.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/service_container.h"

namespace Zorvik {

namespace {

// Truncation toward zero. A score out of the 32-bit range saturates and NaN gives 0, so a
// broken score never makes an undefined conversion.
std::int32_t TruncatedScore(float score) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (std::isnan(score)) return 0;
  const double truncated = std::trunc(static_cast<double>(score));
  if (truncated <= static_cast<double>(Limits::min())) return Limits::min();
  if (truncated >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<std::int32_t>(truncated);
}

}  // namespace

AnalyticsService::AnalyticsService()
    : facebook(ServiceContainer::Instance().GetSingle<FacebookService>()),
      ga(ServiceContainer::Instance().GetSingle<GameAnalyticsService>()) {}

void AnalyticsService::GameStarted(int level) { ga->StartLevel(level); }

void AnalyticsService::GameFinished(int level, bool levelCleared, float score) {
  if (!levelCleared) {
    ga->LevelFail(level);
    return;
  }
  ga->LevelCompleted(level, TruncatedScore(score));
  facebook->LevelCompleted(level, score);
}

}  // namespace Zorvik
