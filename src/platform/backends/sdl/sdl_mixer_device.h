#pragma once

#include <atomic>

#include "platform/backends/sdl/sdl_mixer.h"
#include "platform/backends/sdl/sdl_mixer_library.h"

namespace platform {

// The device behind OpenSdlMixer. Its samples are 16-bit, native byte order, interleaved;
// rate and channel count are what the device gave.
class SdlMixer {
 public:
  // Mixer channels the effects output may play on at once.
  static constexpr int kMixChannels = 32;

  SdlMixer();
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;
  ~SdlMixer();

  // SDL_mixer's functions, for the output and the sink that play through this device.
  const SdlMixerLibrary& Mix() const { return mix_; }
  int Rate() const { return rate_; }
  int Channels() const { return channels_; }

  // The run's master mute, set by the effects output and read by the speech on the audio
  // thread.
  void SetMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
  bool Muted() const { return muted_.load(std::memory_order_relaxed); }

  // SDL_mixer has a single music hook, which the speech takes: a second sink is refused.
  void AttachSpeech();
  void DetachSpeech() { speechAttached_ = false; }

 private:
  const SdlMixerLibrary& mix_;
  int rate_ = 0;
  int channels_ = 0;
  std::atomic<bool> muted_{false};
  bool speechAttached_ = false;
};

}  // namespace platform
