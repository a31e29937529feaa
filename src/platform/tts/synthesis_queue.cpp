/*
 * Passes jobs to the synthesis side and results back, with both lists under one mutex. Taking a
 * job records its id in current_, which lets a later Cancel flag work that has already left jobs_;
 * the synthesis side polls that flag as an atomic, without the lock.
 */
#include "platform/tts/synthesis_queue.h"

#include <algorithm>
#include <utility>

namespace platform {

void SynthesisQueue::Push(SynthesisJob job) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void SynthesisQueue::Cancel(UtteranceId id) {
  std::lock_guard lock(mutex_);
  if (current_ == id) currentCancelled_ = true;
  std::erase_if(jobs_, [id](const SynthesisJob& job) { return job.id == id; });
}

void SynthesisQueue::CancelAll() {
  std::lock_guard lock(mutex_);
  if (current_ != kNoUtterance) currentCancelled_ = true;
  jobs_.clear();
}

void SynthesisQueue::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    currentCancelled_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
}

void SynthesisQueue::TakeResults(std::vector<SynthesisResult>& into) {
  std::lock_guard lock(mutex_);
  into.swap(results_);
}

// The caller holds mutex_. Resetting the flag here keeps a cancel of the previous job from hitting
// this one; once closed, nothing is taken, so the flag set by Close stays up.
std::optional<SynthesisJob> SynthesisQueue::TakeLocked() {
  if (closed_ || jobs_.empty()) return std::nullopt;
  SynthesisJob job = std::move(jobs_.front());
  jobs_.pop_front();
  current_ = job.id;
  currentCancelled_ = false;
  return job;
}

std::optional<SynthesisJob> SynthesisQueue::WaitForJob() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
  return TakeLocked();
}

std::optional<SynthesisJob> SynthesisQueue::TryTakeJob() {
  std::lock_guard lock(mutex_);
  return TakeLocked();
}

void SynthesisQueue::FinishJob() {
  std::lock_guard lock(mutex_);
  // From here on, a Cancel for the finished id flags nothing.
  current_ = kNoUtterance;
}

void SynthesisQueue::Post(SynthesisResult result) {
  std::lock_guard lock(mutex_);
  results_.push_back(std::move(result));
}

}  // namespace platform
