#include "platform/backends/null/recording_text_to_speech.h"

#include <memory>
#include <stdexcept>

#include "platform/tts/speech_parameters.h"
#include "platform/tts/standard_voices.h"

namespace platform {

RecordingTextToSpeech::RecordingTextToSpeech(const Clock& clock)
    : clock_(clock),
      voices_(StandardVoices()),
      playback_(nullptr, onUtteranceStarted, onUtteranceFinished) {}

double RecordingTextToSpeech::EstimatedSeconds(std::string_view text, float rate) {
  // A mark followed by more words is a pause; one that ends the line is the tail.
  int pauses = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const bool mark = std::string_view(",.;:!?").find(text[i]) != std::string_view::npos;
    if (mark && text[i + 1] == ' ' && text.find_first_not_of(' ', i + 1) != std::string_view::npos) ++pauses;
  }
  const double seconds = kLineSeconds + static_cast<double>(text.size()) / kCharactersPerSecond + pauses * kPauseSeconds;
  return seconds / rate;
}

UtteranceId RecordingTextToSpeech::Speak(std::string_view text, const Voice& voice, float rate,
                                         float pitch, float volume) {
  if (!ready_) throw std::logic_error("speech voices are not ready yet");
  const Voice& known = voices_[IndexOfVoice(voices_, voice)];
  const SpeechParameters parameters = SpeechParameters::Clamped(rate, pitch, volume);
  if (!IsSpeakable(text)) return kNoUtterance;
  const UtteranceId id = ++lastId_;
  lines_.Add(
      {id, std::string(text), known, parameters.rate, parameters.pitch, parameters.volume});
  playback_.Add(id, parameters.volume);
  playback_.AddSilence(id, EstimatedSeconds(text, parameters.rate));
  playback_.Complete(id);
  return id;
}

void RecordingTextToSpeech::Pump() {
  if (!ready_) {
    ready_ = true;
    onVoicesReady.Invoke();
  }
  playback_.Advance(clock_.RealtimeSinceStartup());
}

std::unique_ptr<TextToSpeech> CreateRecordingTextToSpeech(const Clock& clock) {
  return std::make_unique<RecordingTextToSpeech>(clock);
}

}  // namespace platform
