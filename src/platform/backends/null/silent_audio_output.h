#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace platform {

// An AudioOutput for runs without a sound device: it hands out voice ids and keeps nothing
// per call, so a run of any length does not grow. No voice ever sounds.
class SilentAudioOutput final : public AudioOutput {
 public:
  VoiceId Start(const AudioClip&, const VoiceSettings&) override { return ++last_; }
  void Change(VoiceId, const VoiceSettings&) override {}
  void Stop(VoiceId) override {}
  bool IsPlaying(VoiceId) const override { return false; }

 private:
  VoiceId last_ = kNoVoice;
};

std::unique_ptr<AudioOutput> CreateSilentAudioOutput();

}  // namespace platform
