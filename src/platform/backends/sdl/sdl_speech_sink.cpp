/*
 * Converts speech chunks on the calling thread and lets SDL_mixer's music hook fetch them on the
 * audio thread. Play resamples, applies the volume and queues; Fill only pulls from the queue. The
 * two sides share the locked queue and the atomic mute flag, while the resampler and its buffer
 * stay with the caller.
 */
#include "platform/backends/sdl/sdl_speech_sink.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

SdlSpeechSink::SdlSpeechSink(std::shared_ptr<SdlMixer> mixer) : mixer_(std::move(mixer)) {
  if (!mixer_) throw std::invalid_argument("the SDL speech sink needs an open mixer");
  // Throws when another sink is attached, before that sink's hook could be replaced.
  mixer_->AttachSpeech();
  mixer_->Mix().HookMusic(&SdlSpeechSink::Fill, this);
}

SdlSpeechSink::~SdlSpeechSink() {
  // Takes the audio lock: once it returns, Fill is not running and will not run again.
  mixer_->Mix().HookMusic(nullptr, nullptr);
  mixer_->DetachSpeech();
}

void SdlSpeechSink::Fill(void* sink, std::uint8_t* stream, int bytes) {
  auto& self = *static_cast<SdlSpeechSink*>(sink);
  self.queue_.Pull({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)},
                   self.mixer_->Muted());
}

void SdlSpeechSink::Play(UtteranceId utterance, std::span<const std::int16_t> samples, int sampleRate,
                         float volume) {
  if (sampleRate < 1) throw std::invalid_argument("speech audio needs a positive sample rate");
  if (utterance != streaming_ || sampleRate != streamingRate_) {
    // The step is source rate over device rate: 22050 / 44100 = 0.5.
    resampler_.Reset(1, mixer_->Channels(), static_cast<double>(sampleRate) / mixer_->Rate());
    streaming_ = utterance;
    streamingRate_ = sampleRate;
  }
  converted_.clear();
  resampler_.Process(samples, converted_);
  const float gain = std::clamp(volume, 0.0f, 1.0f);
  if (gain < 1) {
    for (std::int16_t& s : converted_) s = static_cast<std::int16_t>(std::lround(s * gain));
  }
  queue_.Push(utterance, converted_);
}

void SdlSpeechSink::Stop(UtteranceId utterance) {
  queue_.Drop(utterance);
  // Forgetting the utterance makes any later chunk of it start with a fresh resampler.
  if (utterance == streaming_) streaming_ = kNoUtterance;
}

std::size_t SdlSpeechSink::QueuedFrames() const {
  // Samples are interleaved: 2048 of them on two channels are 1024 frames.
  return queue_.Queued() / static_cast<std::size_t>(mixer_->Channels());
}

std::shared_ptr<AudioSink> CreateSdlSpeechSink(std::shared_ptr<SdlMixer> mixer) {
  return std::make_shared<SdlSpeechSink>(std::move(mixer));
}

}  // namespace platform
