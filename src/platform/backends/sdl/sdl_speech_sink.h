#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/linear_resampler.h"
#include "platform/backends/sdl/sdl_mixer_device.h"
#include "platform/backends/sdl/sdl_speech_queue.h"
#include "platform/tts/audio_sink.h"

namespace platform {

// Speech through the SDL_mixer device, on SDL_mixer's music hook (the game plays no music),
// so it mixes under the effects without taking one of their channels. Each chunk is
// resampled to the device's rate and channels as it comes, carrying on from the utterance's
// chunk before, and queued behind what is still to be heard; it plays silently while the
// mixer's master mute is on. One sink per device.
class SdlSpeechSink final : public AudioSink {
 public:
  explicit SdlSpeechSink(std::shared_ptr<SdlMixer> mixer);
  SdlSpeechSink(const SdlSpeechSink&) = delete;
  SdlSpeechSink& operator=(const SdlSpeechSink&) = delete;
  ~SdlSpeechSink() override;

  void Play(UtteranceId utterance, std::span<const std::int16_t> samples, int sampleRate,
            float volume) override;
  void Stop(UtteranceId utterance) override;

  // Device frames queued and not yet heard.
  std::size_t QueuedFrames() const;

 private:
  static void Fill(void* sink, std::uint8_t* stream, int bytes);

  std::shared_ptr<SdlMixer> mixer_;
  SdlSpeechQueue queue_;
  LinearResampler resampler_;
  UtteranceId streaming_ = kNoUtterance;  // the utterance resampler_ carries on
  int streamingRate_ = 0;
  std::vector<std::int16_t> converted_;
};

}  // namespace platform
