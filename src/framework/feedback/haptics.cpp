/*
 * Maps each play call onto one device pattern and sends the on/off flag to both the device and the
 * player's settings.
 */
#include "framework/feedback/haptics.h"

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "platform/app/engine.h"
#include "platform/haptics/haptics_library.h"

namespace Zorvik {

namespace {
// Asks for the engine on every call instead of keeping a reference, so a call reaches the engine
// that is current at that moment.
platform::HapticsLibrary& Device() { return platform::Engine::Current().Haptics(); }
}  // namespace

// The service pointer must be set before the body runs, because SetActive writes the flag back
// through it.
Haptics::Haptics() : userConfigService(ServiceContainer::Instance().GetSingle<UserConfigService>()) {
  SetActive(userConfigService->IsHapticsActive());
}

void Haptics::SetActive(bool active) {
  Device().SetHapticsActive(active);
  userConfigService->SetIsHapticsActive(active);
}

void Haptics::Heavy() { Device().Play(platform::HapticPattern::HEAVY_IMPACT); }
void Haptics::Medium() { Device().Play(platform::HapticPattern::MEDIUM_IMPACT); }
void Haptics::Light() { Device().Play(platform::HapticPattern::LIGHT_IMPACT); }
void Haptics::Success() { Device().Play(platform::HapticPattern::SUCCESS); }
void Haptics::Failure() { Device().Play(platform::HapticPattern::FAILURE); }

}  // namespace Zorvik
