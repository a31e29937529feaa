#pragma once

#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/time/clock.h"
#include "platform/tts/audio_sink.h"
#include "platform/tts/synthesis_engine.h"
#include "platform/tts/synthesis_queue.h"
#include "platform/tts/synthesis_runner.h"
#include "platform/tts/text_to_speech.h"
#include "platform/tts/utterance_queue.h"

namespace platform {

// Where a streaming backend synthesises: on a worker thread of its own, or inside Pump on the
// main thread, for platforms without threads. Both give the same audio and the same callbacks;
// without a worker each Pump synthesises one piece of a line, and takes that long.
enum class SynthesisThreading { Worker, InPump };

// When the synthesis side starts and loads the voices: as the backend is made, or only at
// Start(), so a program can first show its window without them.
enum class SynthesisStart { Now, OnStart };

// A TextToSpeech on any SynthesisEngine: lines are split into pieces, synthesised in order off
// the main thread, and their audio handed to the sink at Pump as it comes, so a line starts
// sounding once its first piece is made. An utterance finishes when all of its audio has gone
// to the sink and its length has passed on the clock's real time since it started.
//
// The voices load on the synthesis side once it starts (see SynthesisStart); readiness is
// announced at the first Pump after that.
class StreamingTextToSpeech : public TextToSpeech {
 public:
  StreamingTextToSpeech(std::unique_ptr<SynthesisEngine> engine, const Clock& clock,
                        std::shared_ptr<AudioSink> sink, SynthesisThreading threading,
                        SynthesisStart start = SynthesisStart::Now);
  StreamingTextToSpeech(const StreamingTextToSpeech&) = delete;
  StreamingTextToSpeech& operator=(const StreamingTextToSpeech&) = delete;
  // Cancels what is pending and joins the worker, without raising callbacks.
  ~StreamingTextToSpeech() override;

  const std::vector<Voice>& Voices() const override { return voices_; }
  bool VoicesReady() const override { return ready_; }
  UtteranceId Speak(std::string_view text, const Voice& voice, float rate, float pitch,
                    float volume) override;
  void Stop(UtteranceId utterance) override;
  void StopAll() override;
  bool IsSpeaking() const override { return !playback_.Empty(); }
  // Rethrows, on the main thread, a failure of the synthesis side (the utterance concerned
  // is stopped first).
  void Pump() override;

  // Starts the synthesis side if it has not started (nor been shut down); later calls do
  // nothing.
  void Start();

  // Stops everything (raising the finished callbacks) and joins the worker. Speak refuses
  // from then on; Pump does nothing.
  void Shutdown();
  bool IsShutDown() const { return shutDown_; }

 protected:
  SynthesisEngine& Engine() { return *engine_; }

 private:
  void JoinWorker();

  std::unique_ptr<SynthesisEngine> engine_;
  const Clock& clock_;
  std::shared_ptr<AudioSink> sink_;
  SynthesisQueue queue_;
  SynthesisRunner runner_;
  UtteranceQueue playback_;
  std::vector<SynthesisResult> inbox_;
  std::vector<Voice> voices_;
  SynthesisThreading threading_;
  bool started_ = false;
  bool ready_ = false;
  bool shutDown_ = false;
  UtteranceId lastId_ = kNoUtterance;
  // Last, so that it starts once everything it uses exists.
  std::thread worker_;
};

}  // namespace platform
