#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/tts/synthesis_engine.h"

namespace tts_testing {

// What a ScriptedEngine does, and what it saw; shared with the test, which keeps it while the
// backend owns the engine.
struct Script {
  int sampleRate = 16000;
  int chunkSamples = 400;
  int chunksPerPiece = 4;
  std::chrono::microseconds chunkDelay{0};
  std::string failOn;  // a piece containing this throws
  platform::FirstPieceCut bassFirstPiece;  // how the second voice cuts a line's first piece

  std::mutex mutex;
  std::condition_variable changed;
  bool gateOpen = true;  // while closed, pieces wait before making any audio
  std::thread::id loadThread;
  std::vector<std::string> pieces;  // every piece begun, in order
  std::vector<bool> continuations;
  int chunksEmitted = 0;
  bool refused = false;  // Emit returned false

  void SetGate(bool open) {
    {
      std::lock_guard lock(mutex);
      gateOpen = open;
    }
    changed.notify_all();
  }
  // Waits (up to a few seconds) until `count` pieces have begun.
  bool WaitForPieces(std::size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(5), [&] { return pieces.size() >= count; });
  }
  std::size_t PieceCount() {
    std::lock_guard lock(mutex);
    return pieces.size();
  }
};

// A SynthesisEngine with two voices whose audio is a count: every sample is one more than the
// one before (across pieces too), so lost, repeated or reordered audio shows.
class ScriptedEngine final : public platform::SynthesisEngine {
 public:
  explicit ScriptedEngine(std::shared_ptr<Script> script) : script_(std::move(script)) {}

  std::vector<platform::Voice> LoadVoices() override {
    std::lock_guard lock(script_->mutex);
    script_->loadThread = std::this_thread::get_id();
    return {{"alto", "en", platform::Gender::Female}, {"bass", "en", platform::Gender::Male}};
  }

  platform::FirstPieceCut FirstPiece(std::size_t voice) const override {
    return voice == 1 ? script_->bassFirstPiece : platform::FirstPieceCut{};
  }

  void SynthesizePiece(const platform::PieceRequest& request, platform::PieceOutput& out) override {
    {
      std::unique_lock lock(script_->mutex);
      script_->pieces.emplace_back(request.text);
      script_->continuations.push_back(request.continuation);
      script_->changed.notify_all();
      script_->changed.wait(lock, [&] { return script_->gateOpen; });
    }
    if (!script_->failOn.empty() && request.text.find(script_->failOn) != std::string::npos) {
      throw std::runtime_error("scripted failure");
    }
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(script_->chunkSamples));
    for (int c = 0; c < script_->chunksPerPiece; ++c) {
      for (auto& sample : chunk) sample = next_++;
      if (script_->chunkDelay.count() > 0) std::this_thread::sleep_for(script_->chunkDelay);
      const bool more = out.Emit(chunk, script_->sampleRate);
      std::lock_guard lock(script_->mutex);
      ++script_->chunksEmitted;
      if (!more) {
        script_->refused = true;
        return;
      }
    }
  }

 private:
  std::shared_ptr<Script> script_;
  std::int16_t next_ = 1;
};

}  // namespace tts_testing
