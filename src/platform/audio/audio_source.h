#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/component.h"

namespace platform {

class TypeRegistry;
void RegisterAudioTypes(TypeRegistry& registry);

// Plays a clip through the engine's AudioOutput. Play always starts from the beginning, also
// when already playing. A source that does not loop stops playing once the clip has run
// through at its pitch on the engine's unscaled clock; one with pitch 0 stands still and plays
// until stopped. Changes of volume, pitch, loop and mute reach a sound that is playing.
// Disabling or destroying the source stops it.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Stops what is playing when the clip changes.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return volume_; }
  // Played within 0 to 1.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // An exception when the source has no clip.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip of what is playing (0 when nothing is), wrapped when looping.
  double Time() const;

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  friend void RegisterAudioTypes(TypeRegistry& registry);

  // Seconds of the clip played since the start, unwrapped.
  double Played() const;
  // Folds the time played so far into the start, so that a new pitch or loop flag counts
  // from now.
  void Rebase();
  VoiceSettings Settings() const;
  void SendSettings();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  VoiceId voice_ = kNoVoice;
  AudioOutput* output_ = nullptr;  // the output voice_ plays on
  double startClock_ = 0;          // the clock's unscaled time at startPlayed_
  double startPlayed_ = 0;
};

}  // namespace platform
