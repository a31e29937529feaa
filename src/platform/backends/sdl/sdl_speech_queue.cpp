/*
 * Holds the samples in one flat buffer beside a list of runs that tells which utterance each
 * stretch belongs to. Push appends to both, Pull advances through both, and Drop closes the gaps
 * an utterance leaves. The unread runs must add up to the unread samples, so the two change
 * together under the mutex.
 */
#include "platform/backends/sdl/sdl_speech_queue.h"

#include <algorithm>

namespace platform {

// The caller must hold the mutex.
void SdlSpeechQueue::Compact() {
  samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(read_));
  runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(firstRun_));
  read_ = 0;
  firstRun_ = 0;
}

void SdlSpeechQueue::Push(UtteranceId utterance, std::span<const std::int16_t> samples) {
  if (samples.empty()) return;
  std::lock_guard lock(mutex_);
  // Reclaiming the read part once it is half the buffer keeps the copying linear.
  if (read_ > 0 && read_ >= samples_.size() / 2) Compact();
  samples_.insert(samples_.end(), samples.begin(), samples.end());
  // The size test keeps back() from being called when nothing is queued.
  if (runs_.size() > firstRun_ && runs_.back().utterance == utterance) {
    runs_.back().samples += samples.size();
  } else {
    runs_.push_back({utterance, samples.size()});
  }
}

void SdlSpeechQueue::Drop(UtteranceId utterance) {
  std::lock_guard lock(mutex_);
  Compact();
  std::size_t from = 0;
  std::size_t to = 0;
  std::size_t keptRuns = 0;
  for (const Run& run : runs_) {
    if (run.utterance != utterance) {
      // Kept runs slide down in place, and `to` never passes `from`. Dropping B from A3 B2 A4
      // moves four samples from 5 to 3 and leaves 7.
      std::copy(samples_.begin() + static_cast<std::ptrdiff_t>(from),
                samples_.begin() + static_cast<std::ptrdiff_t>(from + run.samples),
                samples_.begin() + static_cast<std::ptrdiff_t>(to));
      to += run.samples;
      runs_[keptRuns++] = run;
    }
    from += run.samples;
  }
  samples_.resize(to);
  runs_.resize(keptRuns);
}

void SdlSpeechQueue::Pull(std::span<std::int16_t> out, bool silenced) {
  std::lock_guard lock(mutex_);
  const std::size_t take = std::min(out.size(), samples_.size() - read_);
  const auto begin = samples_.begin() + static_cast<std::ptrdiff_t>(read_);
  if (silenced) {
    std::fill_n(out.begin(), take, std::int16_t{0});
  } else {
    std::copy(begin, begin + static_cast<std::ptrdiff_t>(take), out.begin());
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(take), out.end(), std::int16_t{0});
  read_ += take;
  // Taking 5 from runs of 3 and 4 uses up the first and leaves 2 in the second.
  for (std::size_t left = take; left > 0;) {
    Run& run = runs_[firstRun_];
    const std::size_t used = std::min(left, run.samples);
    run.samples -= used;
    left -= used;
    if (run.samples == 0) ++firstRun_;
  }
  if (read_ == samples_.size()) {
    // clear keeps the capacity, so the next Push can reuse it.
    samples_.clear();
    runs_.clear();
    read_ = 0;
    firstRun_ = 0;
  }
}

std::size_t SdlSpeechQueue::Queued() const {
  std::lock_guard lock(mutex_);
  return samples_.size() - read_;
}

}  // namespace platform
