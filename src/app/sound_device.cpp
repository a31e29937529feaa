/*
 * Lets sound start late: MakeAudio gives the engine a deferred output and keeps a plain pointer to
 * it, and Open attaches the SDL output there and the speech sink beside it, both on one mixer.
 */
#include "app/sound_device.h"

#include <ostream>
#include <stdexcept>

#include "platform/backends/sdl/sdl_mixer.h"

namespace quillop::app {

std::unique_ptr<platform::AudioOutput> SoundDevice::MakeAudio() {
  if (audio_) throw std::logic_error("the sound device's output was made already");
  auto audio = std::make_unique<platform::DeferredAudioOutput>();
  audio_ = audio.get();
  return audio;
}

void SoundDevice::Open(std::ostream& warnings) {
  if (!aloud_ || tried_) return;
  // Set before anything can fail, so a missing device is not tried again.
  tried_ = true;
  if (!audio_) throw std::logic_error("open the sound device after the engine has taken its output");
  try {
    std::shared_ptr<platform::SdlMixer> mixer = platform::OpenSdlMixer();
    speech_->Attach(platform::CreateSdlSpeechSink(mixer));
    audio_->Attach(platform::CreateSdlAudioOutput(mixer));
  } catch (const std::runtime_error& e) {
    warnings << "quillop: no sound device (" << e.what() << "); playing silently\n";
  }
}

}  // namespace quillop::app
