/*
 * Keeps utterances in order and moves only the front one along. AddAudio, AddSilence and Complete
 * just record what has arrived; Advance acts on it, starting the front utterance, passing its held
 * chunks to the sink and finishing it once its time has run out. Stop and StopAll take utterances
 * out early. Listeners run in the middle of these calls and may change the queue, so it is brought
 * up to date before a finish is raised.
 */
#include "platform/tts/utterance_queue.h"

#include <algorithm>
#include <utility>

namespace platform {

void UtteranceQueue::Add(UtteranceId id, float volume) {
  Utterance utterance;
  utterance.id = id;
  utterance.volume = volume;
  queue_.push_back(std::move(utterance));
}

UtteranceQueue::Utterance* UtteranceQueue::Find(UtteranceId id) {
  auto found =
      std::find_if(queue_.begin(), queue_.end(), [id](const Utterance& u) { return u.id == id; });
  return found == queue_.end() ? nullptr : &*found;
}

void UtteranceQueue::AddAudio(UtteranceId id, std::vector<std::int16_t> samples, int sampleRate) {
  Utterance* utterance = Find(id);
  if (!utterance || samples.empty() || sampleRate <= 0) return;
  // Each sample counts as one moment of a single channel: 11025 samples at 22050 per second add
  // 0.5 s.
  utterance->seconds += static_cast<double>(samples.size()) / sampleRate;
  utterance->held.push_back({std::move(samples), sampleRate});
}

void UtteranceQueue::AddSilence(UtteranceId id, double seconds) {
  if (Utterance* utterance = Find(id)) utterance->seconds += seconds;
}

void UtteranceQueue::Complete(UtteranceId id) {
  if (Utterance* utterance = Find(id)) utterance->complete = true;
}

void UtteranceQueue::Advance(double now) {
  // Re-read the front after every raise: a listener may have stopped or queued utterances.
  while (!queue_.empty()) {
    Utterance& front = queue_.front();
    if (!front.started) {
      // An utterance completed without any audio still starts, so its started event comes before
      // its finished one.
      if (front.held.empty() && !front.complete) return;
      front.started = true;
      front.startTime = now;
      started_.Raise(front.id);
      continue;
    }
    if (sink_) {
      for (const Chunk& chunk : front.held) {
        sink_->Play(front.id, chunk.samples, chunk.sampleRate, front.volume);
      }
    }
    front.held.clear();
    // With startTime 10 and 1.5 seconds arrived, it finishes at the first Advance at 11.5 or
    // later, and the next one can start in that same call.
    if (!front.complete || now < front.startTime + front.seconds) return;
    // Copied out because the erase ends the life of what `front` refers to.
    const UtteranceId id = front.id;
    queue_.erase(queue_.begin());
    finished_.Raise(id, UtteranceEnd::Completed);
  }
}

bool UtteranceQueue::Stop(UtteranceId id) {
  auto found =
      std::find_if(queue_.begin(), queue_.end(), [id](const Utterance& u) { return u.id == id; });
  if (found == queue_.end()) return false;
  const bool started = found->started;
  // Removed before anyone is told, so a listener that stops the same id again gets false and no
  // second event.
  queue_.erase(found);
  if (started && sink_) sink_->Stop(id);
  finished_.Raise(id, UtteranceEnd::Stopped);
  return true;
}

void UtteranceQueue::StopAll() {
  std::vector<Utterance> stopped;
  // Emptying the queue first means utterances a listener adds during the raises are kept and not
  // stopped.
  stopped.swap(queue_);
  for (const Utterance& utterance : stopped) {
    if (utterance.started && sink_) sink_->Stop(utterance.id);
  }
  for (const Utterance& utterance : stopped) {
    finished_.Raise(utterance.id, UtteranceEnd::Stopped);
  }
}

}  // namespace platform
