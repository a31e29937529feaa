#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/tts/synthesis_engine.h"
#include "platform/tts/synthesis_queue.h"

namespace platform {

// The synthesis side: loads the engine's voices, then takes jobs from the queue and
// synthesises each piece by piece, posting the audio back in chunks. Runs either as a worker
// thread's whole life (Run) or a step at a time on the main thread (Step); both post the
// same results.
class SynthesisRunner {
 public:
  // Audio is posted in chunks of at least this many samples (a piece's last chunk may be
  // shorter): 64 ms at 16 kHz, enough to cover a frame, few enough to keep the queue light.
  static constexpr std::size_t kChunkSamples = 1024;

  SynthesisRunner(SynthesisEngine& engine, SynthesisQueue& queue)
      : engine_(engine), queue_(queue), collector_(queue) {}

  // Loads the voices, then synthesises jobs until the queue is closed.
  void Run();
  // Loads the voices if that is still to do, else synthesises the next piece of the current
  // job (taking the next job when there is none).
  void Step();

 private:
  // Gathers an utterance's samples into chunks and posts them; refuses more once the job is
  // cancelled.
  class Collector final : public PieceOutput {
   public:
    explicit Collector(SynthesisQueue& queue) : queue_(queue) {}
    void Begin(UtteranceId id);
    bool Emit(std::span<const std::int16_t> samples, int sampleRate) override;
    void Flush();

   private:
    SynthesisQueue& queue_;
    UtteranceId id_ = kNoUtterance;
    std::vector<std::int16_t> pending_;
    int sampleRate_ = 0;
  };

  void LoadVoices();
  bool Begin(std::optional<SynthesisJob> job);
  void RunPiece();
  void EndJob();

  SynthesisEngine& engine_;
  SynthesisQueue& queue_;
  Collector collector_;
  bool voicesLoaded_ = false;
  std::optional<SynthesisJob> job_;
  std::vector<std::string_view> pieces_;  // views into job_->text
  std::size_t nextPiece_ = 0;
};

}  // namespace platform
