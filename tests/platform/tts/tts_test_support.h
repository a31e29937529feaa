/*
 * Drives a speech backend by hand in a test and records what it reports. The pump loop moves the
 * clock on and pumps until a condition holds, and the journal turns the backend's events into
 * strings that such a condition can look up. A journal subscribes on construction, so make it
 * before pumping for the events of interest.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/time/clock.h"
#include "platform/tts/text_to_speech.h"

namespace tts_testing {

// Pumps `speech` (moving `clock` on by `step` real seconds each time) until `done` holds, for
// at most `limit` of wall time; false if it never did.
inline bool PumpUntil(platform::TextToSpeech& speech, platform::Clock& clock,
                      const std::function<bool()>& done, double step = 0.0,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame, even with a zero limit.
    if (std::chrono::steady_clock::now() > deadline) return false;
    clock.BeginFrame(step);
    speech.Pump();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

inline bool PumpUntilReady(platform::TextToSpeech& speech, platform::Clock& clock) {
  return PumpUntil(speech, clock, [&] { return speech.VoicesReady(); });
}

// Everything a backend reports, as "ready", "start 3", "end 3", "stop 3", in order.
class Journal {
 public:
  explicit Journal(platform::TextToSpeech& speech) {
    speech.onVoicesReady.AddListener(platform::Delegate<void()>::BindObject(onReady_));
    speech.onUtteranceStarted.Subscribe(
        platform::Delegate<void(platform::UtteranceId)>::BindObject(onStarted_));
    speech.onUtteranceFinished.Subscribe(
        platform::Delegate<void(platform::UtteranceId, platform::UtteranceEnd)>::BindObject(
            onFinished_));
  }
  // The stored lambdas capture this, so a copy's handlers would write into the journal it was
  // copied from.
  Journal(const Journal&) = delete;

  const std::vector<std::string>& Entries() const { return entries_; }
  bool Has(const std::string& entry) const {
    for (const std::string& e : entries_) {
      if (e == entry) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> entries_;
  std::function<void()> onReady_ = [this] { entries_.push_back("ready"); };
  std::function<void(platform::UtteranceId)> onStarted_ = [this](platform::UtteranceId id) {
    entries_.push_back("start " + std::to_string(id));
  };
  std::function<void(platform::UtteranceId, platform::UtteranceEnd)> onFinished_ =
      [this](platform::UtteranceId id, platform::UtteranceEnd end) {
        // An end other than Completed is written as a stop, whatever its reason.
        entries_.push_back((end == platform::UtteranceEnd::Completed ? "end " : "stop ") +
                           std::to_string(id));
      };
};

}  // namespace tts_testing
