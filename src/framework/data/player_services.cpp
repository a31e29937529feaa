#include "framework/data/player_services.h"

#include <algorithm>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "platform/app/engine.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {

namespace {
platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }
}  // namespace

void ScoreService::SetScore(int value) {
  score = value;
  if (Best() < value) SetBest(value);
}

int ScoreService::Best() const { return Store().GetInt(Key, 0); }

void ScoreService::SetBest(int value) { Store().SetInt(Key, value); }

int CurrencyService::Current() const { return Store().GetInt(Key, 0); }

void CurrencyService::SetCurrent(int value) { Store().SetInt(Key, value); }

int MultiplierService::Multiplier() const { return std::max(1, Store().GetInt(Key, 1)); }

void MultiplierService::SetMultiplier(int value) { Store().SetInt(Key, value); }

bool UserConfigService::IsMuted() const { return Store().GetInt(MuteKey, 0) == 1; }

void UserConfigService::SetIsMuted(bool muted) { Store().SetInt(MuteKey, muted ? 1 : 0); }

bool UserConfigService::IsHapticsActive() const { return Store().GetInt(HapticsKey, 1) == 1; }

void UserConfigService::SetIsHapticsActive(bool active) { Store().SetInt(HapticsKey, active ? 1 : 0); }

int UserConfigService::SelectedSkinID() const { return Store().GetInt(SkinKey, 0); }

void UserConfigService::SetSelectedSkinID(int id) { Store().SetInt(SkinKey, id); }

RequestReviewService::RequestReviewService()
    : levelManager(ServiceContainer::Instance().GetSingle<LevelService>()) {}

void RequestReviewService::RequestReview(int minLevel) {
  if (!(levelManager->CurrentLevel() > minLevel)) return;
  if (Store().GetInt(Key, 0) != 0) return;
  Store().SetInt(Key, 1);
}

}  // namespace Zorvik
