#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_cache.h"
#include "platform/backends/sdl/sdl_mixer_device.h"

struct Mix_Chunk;

namespace platform {

// Sound effects on SDL_mixer's channels, one voice per channel. A clip is converted to the
// device's format once per pitch (SDL_mixer has no playback rate of its own) and kept in a
// SoundCache; playing it again allocates nothing. A new pitch or loop flag for a sounding
// voice goes on from where the voice is, judged on the steady clock; pitch 0 holds the voice
// still and silent until it changes or stops. When every channel is taken, a new voice takes
// the one started longest ago.
//
// Whether a voice still sounds is asked of SDL_mixer on the calling thread (Mix_Playing), so
// nothing crosses over from the audio thread.
class SdlAudioOutput final : public AudioOutput {
 public:
  explicit SdlAudioOutput(std::shared_ptr<SdlMixer> mixer);
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  // Halts its voices: their sounds live in this object.
  ~SdlAudioOutput() override;

  VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  // Also silences the speech on the same device.
  void SetMasterMute(bool muted) override;

  // Sounds converted and kept so far (clips times pitches).
  std::size_t CachedSounds() const { return cache_.Size(); }

 private:
  using SteadyClock = std::chrono::steady_clock;
  enum class State { Idle, Sounding, Still };
  struct Channel {
    VoiceId voice = kNoVoice;
    State state = State::Idle;
    const AudioClip* clip = nullptr;
    VoiceSettings settings;
    const CachedSound* sound = nullptr;
    double clipTime = 0;  // seconds into the clip at `since`
    SteadyClock::time_point since;
    std::uint64_t order = 0;  // when the voice started, for taking the oldest channel
    std::vector<std::int16_t> round;  // a looping round that starts mid-clip
  };

  int FreeChannel();
  int Find(VoiceId voice) const;
  bool Busy(int channel) const;
  // Seconds into the clip the channel's voice has reached, wrapped when it loops.
  double ClipTime(const Channel& c, SteadyClock::time_point now) const;
  // (Re)starts the channel's sound from c.clipTime with c.settings.
  void Play(int channel);
  void ApplyVolume(int channel);

  std::shared_ptr<SdlMixer> mixer_;
  SoundCache cache_;
  std::vector<Channel> channels_;
  // What SDL_mixer reads on each channel: a view of its sound or of its round.
  std::unique_ptr<Mix_Chunk[]> chunks_;
  VoiceId last_ = kNoVoice;
};

}  // namespace platform
