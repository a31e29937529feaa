#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/analytics/game_analytics_service.h"
#include "framework/core/service_attribute.h"

namespace Zorvik {

// The two questions a game asks of the remote configuration: is this device in a given test
// and variant, and which float does a remote key hold. The assignment the analytics library
// hands out is kept in the store, so a later run knows it before the configuration arrives.
class ABTestService : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};
  static constexpr const char* AB_TEST_KEY = "_TEST_ID";
  static constexpr const char* AB_VARIANT_KEY = "_TEST_VARIANT";

  // Fetches the game-analytics single, which initialises the library if nothing did yet.
  ABTestService();

  // While the remote configuration is ready, first stores the library's assignment; then
  // compares both identifiers with the stored ones, case counting.
  bool BelongsTo(std::string_view testId, std::string_view variant);
  // The remote value under `config` read as a float in the current locale's number
  // format; false and 0 for a missing key or a text that is not a number.
  bool TryGetFloatConfig(std::string_view config, float& value) const;

  // The stored assignment; the empty string when none was ever stored.
  std::string ABTestID() const;
  std::string ABVariant() const;

 private:
  void SetABTestID(std::string_view id);
  void SetABVariant(std::string_view variant);

  std::shared_ptr<GameAnalyticsService> gaService;
};

}  // namespace Zorvik
