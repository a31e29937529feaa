#pragma once

#include <memory>
#include <string_view>

#include "platform/backends/flite/synthesized_audio.h"
#include "platform/time/clock.h"
#include "platform/tts/audio_sink.h"
#include "platform/tts/streaming_text_to_speech.h"

namespace platform {

// Speech with Flite's voices slt (female); kal, awb and rms (male), all "en". The voices
// register on the synthesis side once it starts (the worker, or the first Pump without one)
// and are announced at the Pump after. Lines are synthesised in pieces at sentence and clause marks,
// each streamed out of Flite as it is made (see FliteEngine), so a line starts sounding after
// its first piece rather than after all of it. Rate stretches the durations, pitch scales the voice's mean
// pitch and its spread, and volume goes to the sink with the samples.
class FliteTextToSpeech final : public StreamingTextToSpeech {
 public:
  FliteTextToSpeech(const Clock& clock, std::shared_ptr<AudioSink> sink,
                    SynthesisThreading threading = SynthesisThreading::Worker,
                    SynthesisStart start = SynthesisStart::Now);

  // The whole text as one Flite utterance, synthesised now on the calling thread with no
  // streaming and no pieces: the reference that streamed speech is measured against. Same
  // checks as Speak. While the worker synthesises too, the statistical voices' noise is not
  // reproducible (see FliteEngine).
  SynthesizedAudio SynthesizeWhole(std::string_view text, const Voice& voice, float rate,
                                   float pitch);
};

}  // namespace platform
