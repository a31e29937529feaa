#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/tts/utterance.h"

namespace platform {

// Speech waiting to be heard, already in the device's format: filled on the main thread,
// drained on the audio thread, in the order it came. Once its buffers have grown to the
// longest stretch of speech queued at once, neither side allocates.
class SdlSpeechQueue {
 public:
  // Queues samples of an utterance after everything queued before.
  void Push(UtteranceId utterance, std::span<const std::int16_t> samples);
  // Drops what is queued of the utterance.
  void Drop(UtteranceId utterance);
  // Fills `out` with the next samples, and silence past the end of what is queued. Silenced,
  // it writes silence but takes the samples all the same, so speech keeps its time.
  void Pull(std::span<std::int16_t> out, bool silenced);
  std::size_t Queued() const;

 private:
  struct Run {
    UtteranceId utterance = kNoUtterance;
    std::size_t samples = 0;
  };

  // Moves what is unread to the front of the buffers, without allocating.
  void Compact();

  mutable std::mutex mutex_;
  std::vector<std::int16_t> samples_;
  std::size_t read_ = 0;  // samples_[read_..] is unread
  std::vector<Run> runs_;
  std::size_t firstRun_ = 0;  // runs_[firstRun_..] cover the unread samples, in order
};

}  // namespace platform
