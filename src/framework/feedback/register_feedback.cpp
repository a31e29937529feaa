/*
 * Registers the sound and haptics components, tying each exposed field and method to a string
 * name. The strings are separate from the C++ identifiers: renaming a member leaves its string as
 * it was, while changing a string breaks scene data that still uses the old one. Members left out
 * here, such as Sound pointers and cached services, are filled by the components at run time.
 */
#include "framework/feedback/register_feedback.h"

#include "framework/feedback/haptic_actions.h"
#include "framework/feedback/haptics_manager.h"
#include "framework/feedback/sound_actions.h"
#include "framework/feedback/sound_mananger.h"
#include "platform/data/registration.h"

namespace Zorvik {

void RegisterFeedbackTypes(platform::TypeRegistry& registry) {
  using platform::RegisterComponent;
  using PlayByName = void (SoundMananger::*)(const std::string&);
  // Play is overloaded, so the cast to PlayByName picks the form that takes only a name. The form
  // with pitch and volume, and PlayLoop, get no name here.
  RegisterComponent<SoundMananger>(registry)
      .Field("sounds", &SoundMananger::sounds)
      .Method<static_cast<PlayByName>(&SoundMananger::Play)>("Play")
      .Method<&SoundMananger::PlaySound>("PlaySound")
      .Method<&SoundMananger::Stop>("Stop")
      .Method<&SoundMananger::Mute>("Mute")
      .Method<&SoundMananger::Unmute>("Unmute")
      .Method<&SoundMananger::SetMuteStatus>("SetMuteStatus");
  // Execute takes no argument; the sound to play comes from the component's soundName field, so
  // each component instance is bound to one sound at a time.
  RegisterComponent<PlaySoundAction>(registry)
      .Field("soundName", &PlaySoundAction::soundName)
      .Method<&PlaySoundAction::Execute>("Execute");
  RegisterComponent<StopSoundAction>(registry)
      .Field("soundName", &StopSoundAction::soundName)
      .Method<&StopSoundAction::Execute>("Execute");
  RegisterComponent<SetSoundActiveAction>(registry).Method<&SetSoundActiveAction::Execute>("Execute");

  using ExecuteOwn = void (HapticAction::*)();
  using ExecuteType = void (HapticAction::*)(HapticType);
  using ExecuteInt = void (HapticAction::*)(int);
  // The haptics pointer is not a field, since the manager fetches it in Awake or at the first
  // call.
  RegisterComponent<HapticsManager>(registry)
      .Method<&HapticsManager::Heavy>("Heavy")
      .Method<&HapticsManager::Medium>("Medium")
      .Method<&HapticsManager::Light>("Light")
      .Method<&HapticsManager::Success>("Success")
      .Method<&HapticsManager::Failure>("Failure");
  // One name per overload: "Execute" plays the component's own type.
  RegisterComponent<HapticAction>(registry)
      .Field("type", &HapticAction::type)
      .Method<static_cast<ExecuteOwn>(&HapticAction::Execute)>("Execute")
      .Method<static_cast<ExecuteType>(&HapticAction::Execute)>("ExecuteType")
      .Method<static_cast<ExecuteInt>(&HapticAction::Execute)>("ExecuteInt")
      .Method<&HapticAction::ExecuteLight>("ExecuteLight")
      .Method<&HapticAction::ExecuteMedium>("ExecuteMedium")
      .Method<&HapticAction::ExecuteHeavy>("ExecuteHeavy")
      .Method<&HapticAction::ExecuteSuccess>("ExecuteSuccess")
      .Method<&HapticAction::ExecuteFailure>("ExecuteFailure");
  RegisterComponent<SetHapticsActiveAction>(registry).Method<&SetHapticsActiveAction::Execute>("Execute");
}

}  // namespace Zorvik
