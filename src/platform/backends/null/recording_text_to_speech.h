#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/clock.h"
#include "platform/tts/text_to_speech.h"
#include "platform/core/bounded_history.h"
#include "platform/tts/utterance_queue.h"
#include "platform/app/engine_options.h"

namespace platform {

// One line a RecordingTextToSpeech was asked to say, with the parameters after clamping.
struct SpokenLine {
  UtteranceId id = kNoUtterance;
  std::string text;
  Voice voice;
  float rate = 1.0f;
  float pitch = 1.0f;
  float volume = 1.0f;
};

// Speech for tests and headless play: the standard voices, ready at the first Pump (through
// onVoicesReady, like a real backend), and a record of every line spoken. No audio is made;
// each line sounds, in turn, for as long as the Flite voices would roughly take to say it
// (EstimatedSeconds), on the clock's real time, so callers waiting for speech to end wait
// as they would with sound.
class RecordingTextToSpeech final : public TextToSpeech {
 public:
  // At rate 1, what the Flite voices take: a lead-in and tail per line, a pace in
  // characters, and a breath at each mark inside the line (within a tenth on our lines).
  static constexpr double kLineSeconds = 0.4;
  static constexpr double kCharactersPerSecond = 17.0;
  static constexpr double kPauseSeconds = 0.1;

  explicit RecordingTextToSpeech(const Clock& clock);

  const std::vector<Voice>& Voices() const override { return ready_ ? voices_ : none_; }
  bool VoicesReady() const override { return ready_; }
  UtteranceId Speak(std::string_view text, const Voice& voice, float rate, float pitch,
                    float volume) override;
  void Stop(UtteranceId utterance) override { playback_.Stop(utterance); }
  void StopAll() override { playback_.StopAll(); }
  bool IsSpeaking() const override { return !playback_.Empty(); }
  void Pump() override;

  // The lines spoken, in order, the latest of a long run only (BoundedHistory); empty texts,
  // which speak nothing, are not lines.
  const std::vector<SpokenLine>& Lines() const { return lines_.Records(); }
  static double EstimatedSeconds(std::string_view text, float rate);

 private:
  const Clock& clock_;
  std::vector<Voice> voices_;
  std::vector<Voice> none_;
  bool ready_ = false;
  UtteranceId lastId_ = kNoUtterance;
  BoundedHistory<SpokenLine> lines_;
  UtteranceQueue playback_;
};

// A RecordingTextToSpeech that times each line on `clock`'s real time, for
// EngineOptions::makeSpeech.
std::unique_ptr<TextToSpeech> CreateRecordingTextToSpeech(const Clock& clock);

}  // namespace platform
