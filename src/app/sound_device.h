#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/tts/audio_sink.h"

namespace quillop::app {

// Where a run's sound and speech go: the sound device when the run plays aloud and one opens,
// else nowhere (nothing is kept per sound, so a run of any length stays the same size).
struct SoundDevice {
  std::function<std::unique_ptr<platform::AudioOutput>()> makeAudio;
  // Where synthesised speech is played; a sink that drops it when there is no device.
  std::shared_ptr<platform::AudioSink> speech;
  bool audible = false;
};

// Opens the device for a run that plays aloud; when none opens, says so once on `warnings`
// and plays silently.
SoundDevice OpenSoundDevice(bool aloud, std::ostream& warnings);

}  // namespace quillop::app
