/*
 * Forwards play, stop and mute requests to the scene's SoundMananger through one shared lookup.
 */
#include "framework/feedback/sound_actions.h"

#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/feedback/sound_mananger.h"

namespace Zorvik {

namespace {

// The action name leads the message, so the error tells which component asked, as in
// "StopSoundAction: the scene has no SoundMananger".
SoundMananger& SceneSoundMananger(const char* action) {
  SoundMananger* manager = ServiceContainer::Instance().GetFromScene<SoundMananger>();
  if (!manager) throw std::logic_error(std::string(action) + ": the scene has no SoundMananger");
  return *manager;
}

}  // namespace

void PlaySoundAction::Execute() { SceneSoundMananger("PlaySoundAction").Play(soundName); }

void StopSoundAction::Execute() { SceneSoundMananger("StopSoundAction").Stop(soundName); }

void SetSoundActiveAction::Execute(bool active) { SceneSoundMananger("SetSoundActiveAction").SetMuteStatus(active); }

}  // namespace Zorvik
