#pragma once

#include <iosfwd>
#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/audio/deferred_audio_output.h"
#include "platform/tts/audio_sink.h"
#include "platform/tts/deferred_audio_sink.h"

namespace quillop::app {

// Where a run's sound and speech go. The engine is given an output and a speech sink that
// stay silent until Open() finds the sound device, so a window can show its first frame
// before the device is up. A run that does not play aloud never opens it; nothing is kept
// per sound, so a run of any length stays the same size.
class SoundDevice {
 public:
  explicit SoundDevice(bool aloud) : aloud_(aloud) {}
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // The effects output for the engine, made once; the engine owns it and must still be
  // alive when Open() is called.
  std::unique_ptr<platform::AudioOutput> MakeAudio();
  // Where synthesised speech is played.
  std::shared_ptr<platform::AudioSink> Speech() const { return speech_; }

  // For a run that plays aloud, opens the device and sends the sound there from now on;
  // when none opens, says so once on `warnings` and the run stays silent. Only the first
  // call does anything.
  void Open(std::ostream& warnings);

 private:
  bool aloud_;
  bool tried_ = false;
  platform::DeferredAudioOutput* audio_ = nullptr;  // owned by the engine
  std::shared_ptr<platform::DeferredAudioSink> speech_ = std::make_shared<platform::DeferredAudioSink>();
};

}  // namespace quillop::app
