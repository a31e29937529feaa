/*
 * Passes calls to the attached device, shifting voice ids by the number handed out before it came.
 * With two early voices, the device's voice 1 is known outside as 3, and OnDevice turns 3 back
 * into 1 but 2 into kNoVoice.
 */
#include "platform/audio/deferred_audio_output.h"

#include <stdexcept>

namespace platform {

void DeferredAudioOutput::Attach(std::unique_ptr<AudioOutput> device) {
  if (!device) throw std::invalid_argument("a deferred audio output needs a device to attach");
  if (device_) throw std::logic_error("the deferred audio output has its device already");
  device->SetMasterMute(MasterMuted());
  device_ = std::move(device);
}

VoiceId DeferredAudioOutput::Start(const AudioClip& clip, const VoiceSettings& settings) {
  // Counts only until a device is attached; the shift must then stay fixed, or ids already given
  // out would point at other voices.
  if (!device_) return ++beforeDevice_;
  const VoiceId voice = device_->Start(clip, settings);
  // A refused start stays kNoVoice; shifted, it would look like an early voice.
  return voice == kNoVoice ? kNoVoice : voice + beforeDevice_;
}

void DeferredAudioOutput::Change(VoiceId voice, const VoiceSettings& settings) {
  // An id other than kNoVoice also proves that device_ is set.
  if (const VoiceId own = OnDevice(voice); own != kNoVoice) device_->Change(own, settings);
}

void DeferredAudioOutput::Stop(VoiceId voice) {
  if (const VoiceId own = OnDevice(voice); own != kNoVoice) device_->Stop(own);
}

bool DeferredAudioOutput::IsPlaying(VoiceId voice) const {
  const VoiceId own = OnDevice(voice);
  return own != kNoVoice && device_->IsPlaying(own);
}

void DeferredAudioOutput::SetMasterMute(bool muted) {
  // Kept in the base as well, where Attach reads it for a device that comes later.
  AudioOutput::SetMasterMute(muted);
  if (device_) device_->SetMasterMute(muted);
}

VoiceId DeferredAudioOutput::OnDevice(VoiceId voice) const {
  return device_ && voice > beforeDevice_ ? voice - beforeDevice_ : kNoVoice;
}

}  // namespace platform
