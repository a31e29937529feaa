#include "game/settings/settings_toggle.h"

#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/feedback/haptics.h"
#include "framework/feedback/sound_mananger.h"
#include "platform/scene/game_object.h"

namespace Zorvik::Quillop {

bool SettingsToggle::IsOn() const {
  const auto config = ServiceContainer::Instance().GetSingle<UserConfigService>();
  return setting == Setting::SOUND ? !config->IsMuted() : config->IsHapticsActive();
}

void SettingsToggle::Awake() {
  Show(IsOn());
}

void SettingsToggle::Set(bool on) {
  if (setting == Setting::SOUND) {
    if (auto* sound = ServiceContainer::Instance().GetFromScene<SoundMananger>()) {
      sound->SetMuteStatus(!on);
    } else {
      ServiceContainer::Instance().GetSingle<UserConfigService>()->SetIsMuted(!on);
    }
  } else {
    ServiceContainer::Instance().GetSingle<Haptics>()->SetActive(on);
  }
  Show(on);
}

void SettingsToggle::Show(bool on) {
  onButton->SetActive(on);
  offButton->SetActive(!on);
}

}  // namespace Zorvik::Quillop
