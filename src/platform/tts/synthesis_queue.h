#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/tts/utterance.h"
#include "platform/tts/voice.h"

namespace platform {

// A line for the synthesis side to make, with its parameters already checked.
struct SynthesisJob {
  UtteranceId id = kNoUtterance;
  std::string text;
  std::size_t voice = 0;
  float rate = 1.0f;
  float pitch = 1.0f;
};

// What the synthesis side sends back.
struct VoicesLoaded {
  std::vector<Voice> voices;
};
struct AudioChunk {
  UtteranceId id = kNoUtterance;
  std::vector<std::int16_t> samples;
  int sampleRate = 0;
};
struct UtteranceSynthesized {
  UtteranceId id = kNoUtterance;
};
struct SynthesisFailed {
  UtteranceId id = kNoUtterance;  // kNoUtterance: loading the voices failed
  std::exception_ptr error;
};
using SynthesisResult =
    std::variant<VoicesLoaded, AudioChunk, UtteranceSynthesized, SynthesisFailed>;

// The hand-over between the main thread and the synthesis side: jobs one way, results the
// other, and the cancel flag of the job being synthesised. Every member is safe to call from
// either thread; the comments say which side each is meant for.
class SynthesisQueue {
 public:
  // Main thread.
  void Push(SynthesisJob job);
  // Drops the job if it is still waiting, or flags it if it is being synthesised.
  void Cancel(UtteranceId id);
  void CancelAll();
  // Cancels everything and takes no more jobs; WaitForJob returns nothing from now on.
  void Close();
  // Moves the results posted so far into `into` (which should be empty) by swapping buffers,
  // so that neither side allocates once both have grown.
  void TakeResults(std::vector<SynthesisResult>& into);

  // Synthesis side. Taking a job makes it the current one, until FinishJob.
  std::optional<SynthesisJob> WaitForJob();
  std::optional<SynthesisJob> TryTakeJob();
  bool CurrentCancelled() const { return currentCancelled_.load(std::memory_order_relaxed); }
  void FinishJob();
  void Post(SynthesisResult result);

 private:
  std::optional<SynthesisJob> TakeLocked();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<SynthesisJob> jobs_;
  std::vector<SynthesisResult> results_;
  UtteranceId current_ = kNoUtterance;
  std::atomic<bool> currentCancelled_{false};
  bool closed_ = false;
};

}  // namespace platform
