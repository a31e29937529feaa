#pragma once

#include <cstdint>
#include <span>

#include "platform/tts/utterance.h"

namespace platform {

// Where synthesised speech goes to be heard: the audio layer's mixer in a window, a recording
// in tests. Called on the main thread only, from TextToSpeech::Pump.
class AudioSink {
 public:
  virtual ~AudioSink() = default;

  // The next chunk of an utterance: 16-bit mono samples at full scale, to be played after the
  // chunks of the same utterance before it, at `volume` (0 to 1). The span is valid only
  // during the call.
  virtual void Play(UtteranceId utterance, std::span<const std::int16_t> samples, int sampleRate,
                    float volume) = 0;
  // Drops whatever of the utterance has not been heard yet.
  virtual void Stop(UtteranceId utterance) = 0;
};

}  // namespace platform
