#pragma once

#include <string>
#include <string_view>

#include "framework/core/service_attribute.h"
#include "framework/core/service_interfaces.h"

namespace Zorvik {

// The game-analytics library behind one service: level progression (first part the app's
// version, second part the level as at least five digits), design events, remote configuration
// and the A/B test assignment. The library is initialised when the service is constructed;
// calls go straight to it, without checking its state.
class GameAnalyticsService : public IService, public IInitializer {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};

  GameAnalyticsService();

  void StartLevel(int level);
  void LevelCompleted(int level, int score);
  void LevelFail(int level);
  void SendCustom(std::string_view eventName, int eventValue);

  bool RemoteConfigAreReady() const;
  // The library's own answer, also for a key it does not hold.
  std::string GetRemoteConfig(std::string_view key) const;
  std::string GetABTestID() const;
  std::string GetABVariant() const;

 private:
  void Init();
  // Reached through IInitializer only: initialises the library, waits one frame and ends.
  platform::Routine Initialize() override;
};

}  // namespace Zorvik
