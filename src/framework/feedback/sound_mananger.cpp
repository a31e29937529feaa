/*
 * Gives each entry of the sound list its own audio source, then serves requests by looking the
 * entry up by name. Awake has to come first, because Find throws for an entry whose source is
 * still null. The named play calls end in Play(Sound&), which is where a missing clip is handled.
 */
#include "framework/feedback/sound_mananger.h"

#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "platform/app/debug_log.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

void SoundMananger::Awake() {
  for (Sound& s : sounds) {
    auto& source = GetGameObject().AddComponent<platform::AudioSource>();
    // The entry keeps a plain pointer to a component added to this object; it does not own the
    // source.
    s.source = &source;
    source.SetClip(s.clip);
    source.SetVolume(s.volume);
    source.SetPitch(s.pitch);
  }
}

// With two entries of the same name, the second can't be reached through this search.
Sound& SoundMananger::Find(const std::string& name) {
  for (Sound& s : sounds) {
    if (s.name == name) {
      if (!s.source) throw std::logic_error("SoundMananger: sound \"" + name + "\" is played before the manager is created in the scene");
      return s;
    }
  }
  throw std::out_of_range("SoundMananger: no sound named \"" + name + "\"");
}

void SoundMananger::Play(Sound& s) {
  // A sound without a clip is a fault of the data (check-assets reports it); the level goes
  // on without it.
  if (!s.clip) {
    platform::Engine::Current().Debug().LogOnce("SoundMananger on \"" + GetGameObject().Path() + "\": sound \"" +
                                                 s.name + "\" has no clip; it plays nothing");
    return;
  }
  s.source->Play();
}

void SoundMananger::Play(const std::string& soundName) { Play(Find(soundName)); }

void SoundMananger::PlaySound(const std::string& sound) { Play(sound); }

// The lookup comes before the writes, so an unknown name leaves the whole list unchanged.
void SoundMananger::Play(const std::string& name, float pitch, float volume) {
  Sound& s = Find(name);
  s.volume = volume;
  s.pitch = pitch;
  s.source->SetVolume(volume);
  s.source->SetPitch(pitch);
  Play(s);
}

Sound& SoundMananger::PlayLoop(const std::string& name, float pitch, float volume) {
  Sound& s = Find(name);
  s.volume = volume;
  s.pitch = pitch;
  s.source->SetPitch(pitch);
  s.source->SetVolume(volume);
  s.source->SetLoop(true);
  // A sound that is already playing takes the new pitch, volume and looping without starting over.
  if (!s.source->IsPlaying()) Play(s);
  return s;
}

void SoundMananger::Stop(const std::string& soundName) { Find(soundName).source->Stop(); }

void SoundMananger::SetMuteStatus(bool active) {
  ServiceContainer::Instance().GetSingle<UserConfigService>()->SetIsMuted(active);
  for (Sound& s : sounds) {
    // Sources are null until Awake has run, so a call before that only stores the flag.
    if (s.source) s.source->SetMute(active);
  }
}

}  // namespace Zorvik
