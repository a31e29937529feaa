/*
 * Builds clips, from samples or from a WAV file, through one constructor that throws when the
 * samples cannot be divided into frames.
 */
#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <stdexcept>

#include "platform/audio/wav_reader.h"
#include "platform/resources/resources.h"

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))) {
  // The messages use name_, as name has been moved from by now.
  if (sampleRate_ < 1) throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate must be positive");
  if (channels_ < 1) throw std::invalid_argument("audio clip \"" + name_ + "\": needs at least one channel");
  // Must follow the channel check, which keeps the divisor from being 0. Five samples in two
  // channels leave one over and are refused.
  if (samples_->size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("audio clip \"" + name_ + "\": samples do not fill whole frames");
  }
}

AudioClip AudioClip::FromWavFile(const Resources& resources, const std::string& file) {
  WavData wav = ReadWav(resources.ReadText(file), file);
  AudioClip clip(std::filesystem::path(file).stem().string(), wav.sampleRate, wav.channels,
                 std::move(wav.samples));
  clip.file_ = file;
  return clip;
}

}  // namespace platform
