#include "platform/backends/flite/flite_text_to_speech.h"

#include <stdexcept>

#include "platform/backends/flite/flite_engine.h"
#include "platform/tts/speech_parameters.h"

namespace platform {

FliteTextToSpeech::FliteTextToSpeech(const Clock& clock, std::shared_ptr<AudioSink> sink,
                                     SynthesisThreading threading, SynthesisStart start)
    : StreamingTextToSpeech(std::make_unique<FliteEngine>(), clock, std::move(sink), threading, start) {}

SynthesizedAudio FliteTextToSpeech::SynthesizeWhole(std::string_view text, const Voice& voice,
                                                    float rate, float pitch) {
  if (IsShutDown()) throw std::logic_error("speech has been shut down");
  if (!VoicesReady()) throw std::logic_error("speech voices are not ready yet");
  const std::size_t index = IndexOfVoice(Voices(), voice);
  const SpeechParameters parameters = SpeechParameters::Clamped(rate, pitch, 1.0f);
  if (!IsSpeakable(text)) return {};
  return static_cast<FliteEngine&>(Engine()).SynthesizeWhole(text, index, parameters.rate,
                                                             parameters.pitch);
}

}  // namespace platform
