#pragma once

#include <memory>

#include "framework/analytics/facebook_service.h"
#include "framework/analytics/game_analytics_service.h"

namespace Zorvik {

// Where game code reports the life of a level; each report fans out to the game-analytics
// and the social back-ends. Constructing it constructs both, and so initialises their SDKs.
class AnalyticsService : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};

  AnalyticsService();

  // The start progression only; nothing goes to the social SDK.
  void GameStarted(int level);
  // A lost level: the fail progression only, `score` unused. A cleared one: the complete
  // progression with `score` truncated toward zero, then the social level event with the
  // score as it is.
  void GameFinished(int level, bool levelCleared, float score);

 private:
  std::shared_ptr<FacebookService> facebook;
  std::shared_ptr<GameAnalyticsService> ga;
};

}  // namespace Zorvik
