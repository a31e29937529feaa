#pragma once

#include <string>
#include <vector>

#include "framework/feedback/sound.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Plays, loops, stops and mutes the sounds of its list by name. When created in the scene it
// gives every sound an audio source of its own on this object (unmuted, not looping). A name
// finds the first sound of that exact name; a name that is not in the list is an exception.
class SoundMananger final : public platform::Component {
 public:
  std::vector<Sound> sounds;

  // Starts the named sound from its beginning with its current volume and pitch.
  void Play(const std::string& soundName);
  // The same as Play(soundName), for listener lists.
  void PlaySound(const std::string& sound);
  // Keeps the new pitch and volume on the sound, then starts it.
  void Play(const std::string& name, float pitch, float volume);
  // Keeps the new pitch and volume, switches the sound to looping for good and starts it
  // unless it is already playing.
  Sound& PlayLoop(const std::string& name, float pitch, float volume);
  void Stop(const std::string& soundName);
  void Mute() { SetMuteStatus(true); }
  void Unmute() { SetMuteStatus(false); }
  // Stores the flag as the player's mute setting and mutes (true) or unmutes every source;
  // muted sources go on playing silently.
  void SetMuteStatus(bool active);

 protected:
  void Awake() override;

 private:
  Sound& Find(const std::string& name);
  void Play(Sound& s);
};

}  // namespace Zorvik
