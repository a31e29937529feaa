#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/event.h"
#include "platform/tts/audio_sink.h"
#include "platform/tts/utterance.h"

namespace platform {

// The main thread's side of speaking: utterances in the order they were asked for, each
// sounding after the one before has finished. An utterance starts when its first audio
// arrives while it is at the front, and finishes once all of its audio has arrived and has
// had its length in time to play (time as the caller's clock tells it to Advance).
//
// Audio that arrives for an utterance still waiting its turn is held until it starts. Events
// are raised from Advance, Stop and StopAll; listeners may call back into any of them.
class UtteranceQueue {
 public:
  // `sink` receives the audio; null for a backend that only keeps time.
  UtteranceQueue(AudioSink* sink, Event<UtteranceId>& started,
                 Event<UtteranceId, UtteranceEnd>& finished)
      : sink_(sink), started_(started), finished_(finished) {}

  void Add(UtteranceId id, float volume);
  // Samples for a queued utterance; ignored for one that is no longer queued (stopped).
  void AddAudio(UtteranceId id, std::vector<std::int16_t> samples, int sampleRate);
  // Playing time without audio (a backend that only keeps time).
  void AddSilence(UtteranceId id, double seconds);
  // No more audio will come for the utterance.
  void Complete(UtteranceId id);

  // Starts, feeds and finishes utterances as far as `now` allows.
  void Advance(double now);

  // Finishes the utterance as Stopped, telling the sink if it had started; false when it was
  // not queued.
  bool Stop(UtteranceId id);
  void StopAll();

  bool Empty() const { return queue_.empty(); }

 private:
  struct Chunk {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;
  };
  struct Utterance {
    UtteranceId id = kNoUtterance;
    float volume = 1.0f;
    std::vector<Chunk> held;  // arrived, not yet given to the sink
    double seconds = 0;       // length of everything arrived so far
    bool complete = false;
    bool started = false;
    double startTime = 0;
  };

  Utterance* Find(UtteranceId id);

  AudioSink* sink_;
  Event<UtteranceId>& started_;
  Event<UtteranceId, UtteranceEnd>& finished_;
  std::vector<Utterance> queue_;
};

}  // namespace platform
