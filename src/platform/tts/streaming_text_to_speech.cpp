/*
 * Turns Speak calls into audio across two sides joined by queue_: Speak pushes a job, runner_
 * synthesises it on the worker or inside Pump, and Pump moves the results into playback_, which it
 * then advances by real time. The voices must have arrived through a Pump before Speak accepts a
 * line. Shutdown ends all of this for good.
 */
#include "platform/tts/streaming_text_to_speech.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/tts/speech_parameters.h"

namespace platform {

StreamingTextToSpeech::StreamingTextToSpeech(std::unique_ptr<SynthesisEngine> engine,
                                             const Clock& clock, std::shared_ptr<AudioSink> sink,
                                             SynthesisThreading threading, SynthesisStart start)
    : engine_(std::move(engine)),
      clock_(clock),
      sink_(std::move(sink)),
      runner_(*engine_, queue_),
      playback_(sink_.get(), onUtteranceStarted, onUtteranceFinished),
      threading_(threading) {
  if (!sink_) throw std::invalid_argument("a speech backend needs an audio sink");
  if (start == SynthesisStart::Now) Start();
}

void StreamingTextToSpeech::Start() {
  if (started_ || shutDown_) return;
  started_ = true;
  if (threading_ == SynthesisThreading::Worker) worker_ = std::thread([this] { runner_.Run(); });
}

StreamingTextToSpeech::~StreamingTextToSpeech() { JoinWorker(); }

void StreamingTextToSpeech::JoinWorker() {
  // Closing first wakes a worker that waits for a job and flags the one in progress as cancelled;
  // without it join would wait forever on an idle worker.
  queue_.Close();
  if (worker_.joinable()) worker_.join();
}

UtteranceId StreamingTextToSpeech::Speak(std::string_view text, const Voice& voice, float rate,
                                         float pitch, float volume) {
  if (shutDown_) throw std::logic_error("speech has been shut down");
  if (!ready_) throw std::logic_error("speech voices are not ready yet");
  const std::size_t index = IndexOfVoice(voices_, voice);
  // Checked before the blank-text test, so a NaN rate throws even for an empty line. A blank line
  // uses up no id and queues nothing.
  const SpeechParameters parameters = SpeechParameters::Clamped(rate, pitch, volume);
  if (!IsSpeakable(text)) return kNoUtterance;
  const UtteranceId id = ++lastId_;
  playback_.Add(id, parameters.volume);
  queue_.Push({id, std::string(text), index, parameters.rate, parameters.pitch});
  return id;
}

void StreamingTextToSpeech::Stop(UtteranceId utterance) {
  queue_.Cancel(utterance);
  playback_.Stop(utterance);
}

void StreamingTextToSpeech::StopAll() {
  queue_.CancelAll();
  playback_.StopAll();
}

void StreamingTextToSpeech::Shutdown() {
  if (shutDown_) return;
  // Set before StopAll raises the finished callbacks, so that a Speak made from one of them throws
  // and a nested Shutdown returns at once.
  shutDown_ = true;
  JoinWorker();
  playback_.StopAll();
}

void StreamingTextToSpeech::Pump() {
  if (shutDown_) return;
  if (started_ && threading_ == SynthesisThreading::InPump) runner_.Step();
  queue_.TakeResults(inbox_);
  bool announce = false;
  std::exception_ptr failure;
  UtteranceId failed = kNoUtterance;
  for (SynthesisResult& result : inbox_) {
    std::visit(
        [&](auto& r) {
          using R = std::decay_t<decltype(r)>;
          if constexpr (std::is_same_v<R, VoicesLoaded>) {
            voices_ = std::move(r.voices);
            ready_ = true;
            announce = true;
          } else if constexpr (std::is_same_v<R, AudioChunk>) {
            playback_.AddAudio(r.id, std::move(r.samples), r.sampleRate);
          } else if constexpr (std::is_same_v<R, UtteranceSynthesized>) {
            playback_.Complete(r.id);
          } else {
            // Only the first failure is kept, and it is rethrown after the loop so that the rest
            // of the batch still reaches playback_.
            if (!failure) {
              failure = r.error;
              failed = r.id;
            }
          }
        },
        result);
  }
  // Emptied before the rethrow, since the next TakeResults swaps this buffer into the queue, where
  // leftovers would be delivered again.
  inbox_.clear();
  if (failure) {
    playback_.Stop(failed);
    std::rethrow_exception(failure);
  }
  if (announce) onVoicesReady.Invoke();
  playback_.Advance(clock_.RealtimeSinceStartup());
}

}  // namespace platform
