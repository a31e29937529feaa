/*
 * Implements the player's services as thin wrappers over the engine's key-value store, each
 * reading with a default for an absent key. Only the current score is held in memory here. Updates
 * that depend on the old value go through AddInt or UpdateInt, so that the read and the write form
 * one step.
 */
#include "framework/data/player_services.h"

#include <algorithm>
#include <optional>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "platform/app/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/store/saturating_add.h"

namespace Zorvik {

namespace {
platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }
}  // namespace

void ScoreService::SetScore(int value) {
  score = value;
  SetBest(value);
}

int ScoreService::Best() const { return Store().GetInt(Key, 0); }

// Compared and stored in one step, so a lower score of another copy of the game cannot
// overwrite a higher one stored in between.
void ScoreService::SetBest(int value) {
  // With 50 stored, a score of 70 is written, while 50 or 40 yields nullopt and leaves the stored
  // value alone.
  Store().UpdateInt(
      Key, 0,
      [](int best, int score) -> std::optional<int> { return best < score ? std::optional(score) : std::nullopt; },
      value);
}

int CurrencyService::Current() const { return Store().GetInt(Key, 0); }

void CurrencyService::SetCurrent(int value) { Store().SetInt(Key, value); }

int CurrencyService::Add(int value) { return Store().AddInt(Key, value, 0); }

// Clamped on reading, because SetMultiplier stores any number: a stored 0 or -3 reads as 1.
int MultiplierService::Multiplier() const { return std::max(1, Store().GetInt(Key, 1)); }

void MultiplierService::SetMultiplier(int value) { Store().SetInt(Key, value); }

int MultiplierService::Raise() {
  // Clamped before adding, to agree with Multiplier(): a stored -3 counts as 1 and becomes 2, as
  // does an absent key. The addition saturates instead of overflowing.
  return Store().UpdateInt(
      Key, 1, [](int stored, int) -> std::optional<int> { return platform::SaturatingAdd(std::max(1, stored), 1); }, 0);
}

bool UserConfigService::IsMuted() const { return Store().GetInt(MuteKey, 0) == 1; }

void UserConfigService::SetIsMuted(bool muted) { Store().SetInt(MuteKey, muted ? 1 : 0); }

// Absent counts as on, unlike the mute flag; a stored value other than 1 reads as off.
bool UserConfigService::IsHapticsActive() const { return Store().GetInt(HapticsKey, 1) == 1; }

void UserConfigService::SetIsHapticsActive(bool active) { Store().SetInt(HapticsKey, active ? 1 : 0); }

int UserConfigService::SelectedSkinID() const { return Store().GetInt(SkinKey, 0); }

void UserConfigService::SetSelectedSkinID(int id) { Store().SetInt(SkinKey, id); }

// Takes the shared LevelService from the app-lifetime map, creating it if this is the first
// request.
RequestReviewService::RequestReviewService()
    : levelManager(ServiceContainer::Instance().GetSingle<LevelService>()) {}

void RequestReviewService::RequestReview(int minLevel) {
  // Strictly past the limit: with minLevel 3, level 3 returns here and level 4 goes on.
  if (!(levelManager->CurrentLevel() > minLevel)) return;
  // Tested and stored in one step of the store, as every read-modify-write of a stored value.
  Store().UpdateInt(
      Key, 0, [](int shown, int) -> std::optional<int> { return shown == 0 ? std::optional(1) : std::nullopt; }, 0);
}

}  // namespace Zorvik
