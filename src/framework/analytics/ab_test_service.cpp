#include "framework/analytics/ab_test_service.h"

#include "framework/analytics/culture_float.h"
#include "framework/core/service_container.h"
#include "platform/app/engine.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {

namespace {

platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }

}  // namespace

ABTestService::ABTestService() : gaService(ServiceContainer::Instance().GetSingle<GameAnalyticsService>()) {}

bool ABTestService::BelongsTo(std::string_view testId, std::string_view variant) {
  if (gaService->RemoteConfigAreReady()) {
    SetABTestID(gaService->GetABTestID());
    SetABVariant(gaService->GetABVariant());
  }
  return testId == ABTestID() && variant == ABVariant();
}

bool ABTestService::TryGetFloatConfig(std::string_view config, float& value) const {
  return TryParseFloat(gaService->GetRemoteConfig(config), CurrentNumberFormat(), value);
}

std::string ABTestService::ABTestID() const { return Store().GetString(AB_TEST_KEY, ""); }

std::string ABTestService::ABVariant() const { return Store().GetString(AB_VARIANT_KEY, ""); }

void ABTestService::SetABTestID(std::string_view id) { Store().SetString(AB_TEST_KEY, id); }

void ABTestService::SetABVariant(std::string_view variant) { Store().SetString(AB_VARIANT_KEY, variant); }

}  // namespace Zorvik
