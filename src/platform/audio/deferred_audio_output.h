#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace platform {

// An AudioOutput whose device comes later. Until one is attached it plays nothing, like an
// output without a device; afterwards every call goes to the device. A window uses it to show
// its first frame without waiting for the sound device, which can take a tenth of a second to
// open (longer to fail, where there is no sound card).
//
// Voices started before the device came never sound: their ids stay distinct from the
// device's, so stopping one never touches a voice the device started.
class DeferredAudioOutput final : public AudioOutput {
 public:
  // Takes the device's output, once; the run's master mute carries over to it.
  void Attach(std::unique_ptr<AudioOutput> device);
  bool Attached() const { return device_ != nullptr; }

  VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterMute(bool muted) override;

 private:
  // The device's id for one of ours, or kNoVoice for a voice from before it came.
  VoiceId OnDevice(VoiceId voice) const;

  std::unique_ptr<AudioOutput> device_;
  // Ids handed out before the device came; the device's ids follow them.
  VoiceId beforeDevice_ = kNoVoice;
};

}  // namespace platform
