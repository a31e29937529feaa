#include "app/sound_device.h"

#include <ostream>
#include <stdexcept>

#include "platform/backends/null/null_audio_sink.h"
#include "platform/backends/null/silent_audio_output.h"
#include "platform/backends/sdl/sdl_mixer.h"

namespace quillop::app {

SoundDevice OpenSoundDevice(bool aloud, std::ostream& warnings) {
  SoundDevice device;
  if (aloud) {
    try {
      std::shared_ptr<platform::SdlMixer> mixer = platform::OpenSdlMixer();
      device.speech = platform::CreateSdlSpeechSink(mixer);
      device.makeAudio = [mixer] { return platform::CreateSdlAudioOutput(mixer); };
      device.audible = true;
      return device;
    } catch (const std::runtime_error& e) {
      warnings << "quillop: no sound device (" << e.what() << "); playing silently\n";
    }
  }
  device.makeAudio = platform::CreateSilentAudioOutput;
  device.speech = std::make_shared<platform::NullAudioSink>();
  return device;
}

}  // namespace quillop::app
