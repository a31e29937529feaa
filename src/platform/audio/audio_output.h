#pragma once

#include <cstdint>

namespace platform {

class AudioClip;

// One playing of a clip through the output; 0 is none.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// How a voice sounds: volume 0 to 1, pitch as a playback-rate factor (1 = unchanged), whether
// it repeats, and whether it is silenced while it goes on playing.
struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
};

// The mixer that audio sources play through; the engine owns one. Called on the main thread.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Starts `clip` from its beginning. The clip stays alive until the voice is stopped or ends
  // (the source that started it keeps it).
  virtual VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
  // New settings for a voice that may be sounding; a voice that ended or was stopped is ignored.
  virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
  // Silences a voice for good; one that ended or was stopped is ignored.
  virtual void Stop(VoiceId voice) = 0;
  // Whether the voice still sounds (muted voices count): false once it has run to its end,
  // was stopped, or for an id this output never handed out. Outputs without a device answer
  // as their comments say; sources keep their own time on the engine's clock, so that play
  // is the same with or without one.
  virtual bool IsPlaying(VoiceId voice) const = 0;

  // Silences everything played through this output, speech included, for this run only:
  // the voices keep their own settings and sound again when it is lifted.
  virtual void SetMasterMute(bool muted) { masterMute_ = muted; }
  bool MasterMuted() const { return masterMute_; }

 private:
  bool masterMute_ = false;
};

}  // namespace platform
