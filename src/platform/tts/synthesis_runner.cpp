/*
 * Works through one job at a time, a piece per RunPiece call, with job_ and nextPiece_ carrying
 * the progress between calls. The engine writes into collector_, which posts chunks to the queue;
 * a job that is not cancelled ends with either UtteranceSynthesized or SynthesisFailed.
 */
#include "platform/tts/synthesis_runner.h"

#include <exception>
#include <utility>

#include "platform/tts/text_pieces.h"

namespace platform {

void SynthesisRunner::Collector::Begin(UtteranceId id) {
  id_ = id;
  pending_.clear();
  sampleRate_ = 0;
}

bool SynthesisRunner::Collector::Emit(std::span<const std::int16_t> samples, int sampleRate) {
  if (queue_.CurrentCancelled()) return false;
  // A chunk carries a single rate, so samples gathered at the old rate go out first.
  if (sampleRate != sampleRate_) {
    Flush();
    sampleRate_ = sampleRate;
  }
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  // Two emits of 600 samples leave as one chunk of 1200.
  if (pending_.size() >= kChunkSamples) Flush();
  return true;
}

void SynthesisRunner::Collector::Flush() {
  if (pending_.empty() || queue_.CurrentCancelled()) {
    pending_.clear();
    return;
  }
  queue_.Post(AudioChunk{id_, std::move(pending_), sampleRate_});
  pending_ = {};
}

void SynthesisRunner::Run() {
  LoadVoices();
  while (job_ || Begin(queue_.WaitForJob())) RunPiece();
}

void SynthesisRunner::Step() {
  if (!voicesLoaded_) {
    LoadVoices();
    return;
  }
  if (job_ || Begin(queue_.TryTakeJob())) RunPiece();
}

void SynthesisRunner::LoadVoices() {
  // Set even when loading fails, so that Step does not try again.
  voicesLoaded_ = true;
  try {
    queue_.Post(VoicesLoaded{engine_.LoadVoices()});
  } catch (...) {
    queue_.Post(SynthesisFailed{kNoUtterance, std::current_exception()});
  }
}

bool SynthesisRunner::Begin(std::optional<SynthesisJob> job) {
  if (!job) return false;
  // Moved into place before splitting, because the pieces are views into job_->text.
  job_ = std::move(job);
  pieces_ = SplitIntoPieces(job_->text, engine_.FirstPiece(job_->voice));
  nextPiece_ = 0;
  collector_.Begin(job_->id);
  return true;
}

void SynthesisRunner::RunPiece() {
  if (queue_.CurrentCancelled()) {
    EndJob();
    return;
  }
  if (nextPiece_ < pieces_.size()) {
    const PieceRequest request{pieces_[nextPiece_], job_->voice, job_->rate, job_->pitch,
                               nextPiece_ > 0};
    ++nextPiece_;
    try {
      engine_.SynthesizePiece(request, collector_);
    } catch (...) {
      queue_.Post(SynthesisFailed{job_->id, std::current_exception()});
      EndJob();
      return;
    }
    collector_.Flush();
  }
  // Reached in the same call as the last piece, and straight away for a job without pieces.
  if (nextPiece_ >= pieces_.size()) {
    if (!queue_.CurrentCancelled()) queue_.Post(UtteranceSynthesized{job_->id});
    EndJob();
  }
}

void SynthesisRunner::EndJob() {
  job_.reset();
  pieces_.clear();
  queue_.FinishJob();
}

}  // namespace platform
