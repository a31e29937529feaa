#include "platform/backends/null/recording_audio_sink.h"

#include <algorithm>

namespace platform {

void RecordingAudioSink::Play(UtteranceId utterance, std::span<const std::int16_t> samples,
                              int sampleRate, float volume) {
  chunks_.push_back({utterance, {samples.begin(), samples.end()}, sampleRate, volume});
}

std::vector<std::int16_t> RecordingAudioSink::Samples(UtteranceId utterance) const {
  std::vector<std::int16_t> joined;
  for (const Played& chunk : chunks_) {
    if (chunk.utterance == utterance) {
      joined.insert(joined.end(), chunk.samples.begin(), chunk.samples.end());
    }
  }
  return joined;
}

std::size_t RecordingAudioSink::ChunkCount(UtteranceId utterance) const {
  return static_cast<std::size_t>(std::count_if(
      chunks_.begin(), chunks_.end(), [&](const Played& c) { return c.utterance == utterance; }));
}

}  // namespace platform
