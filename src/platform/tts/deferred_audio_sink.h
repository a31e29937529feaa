#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/tts/audio_sink.h"

namespace platform {

// Speech whose device comes later (see DeferredAudioOutput): dropped until a sink is
// attached, then played through it.
class DeferredAudioSink final : public AudioSink {
 public:
  // Takes the device's sink, once.
  void Attach(std::shared_ptr<AudioSink> device);
  bool Attached() const { return device_ != nullptr; }

  void Play(UtteranceId utterance, std::span<const std::int16_t> samples, int sampleRate, float volume) override {
    if (device_) device_->Play(utterance, samples, sampleRate, volume);
  }
  void Stop(UtteranceId utterance) override {
    if (device_) device_->Stop(utterance);
  }

 private:
  std::shared_ptr<AudioSink> device_;
};

}  // namespace platform
