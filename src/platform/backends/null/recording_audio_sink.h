#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/tts/audio_sink.h"

namespace platform {

// An AudioSink that keeps every chunk and stop it is given, for tests.
class RecordingAudioSink final : public AudioSink {
 public:
  struct Played {
    UtteranceId utterance = kNoUtterance;
    std::vector<std::int16_t> samples;
    int sampleRate = 0;
    float volume = 0;
  };

  void Play(UtteranceId utterance, std::span<const std::int16_t> samples, int sampleRate,
            float volume) override;
  void Stop(UtteranceId utterance) override { stops_.push_back(utterance); }

  const std::vector<Played>& Chunks() const { return chunks_; }
  const std::vector<UtteranceId>& Stops() const { return stops_; }
  // The utterance's chunks joined, in the order they came.
  std::vector<std::int16_t> Samples(UtteranceId utterance) const;
  std::size_t ChunkCount(UtteranceId utterance) const;

 private:
  std::vector<Played> chunks_;
  std::vector<UtteranceId> stops_;
};

}  // namespace platform
