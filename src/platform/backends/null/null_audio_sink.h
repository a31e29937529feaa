#pragma once

#include <cstdint>
#include <span>

#include "platform/tts/audio_sink.h"

namespace platform {

// An AudioSink that drops everything: speech with no sound device.
class NullAudioSink final : public AudioSink {
 public:
  void Play(UtteranceId, std::span<const std::int16_t>, int, float) override {}
  void Stop(UtteranceId) override {}
};

}  // namespace platform
