#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/data_asset.h"

namespace platform {

class Resources;

// A named piece of sound: 16-bit samples, interleaved by channel. Authored as a data asset
// {"type": "AudioClip", "fields": {"file": "sounds/laugh.wav"}}, whose WAV file is read when
// the asset loads, or made in code from samples.
class AudioClip : public DataAsset {
 public:
  AudioClip() = default;
  // Refuses a sample rate or channel count below 1, or samples that do not fill whole frames.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

  // A clip read from a WAV file under the asset root, named after the file's stem.
  static AudioClip FromWavFile(const Resources& resources, const std::string& file);

  const std::string& Name() const { return name_; }
  // The asset-root path the clip was read from; empty for a clip made from samples.
  const std::string& File() const { return file_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  const std::vector<std::int16_t>& Samples() const { return *samples_; }
  // The same samples, shared by every copy of the clip and never changed, so that a cache of
  // sounds made from them can tell (through a weak pointer) when they are gone.
  const std::shared_ptr<const std::vector<std::int16_t>>& SharedSamples() const { return samples_; }
  std::size_t Frames() const { return samples_->size() / static_cast<std::size_t>(channels_); }
  // In seconds at pitch 1.
  double Length() const { return static_cast<double>(Frames()) / sampleRate_; }

 private:
  std::string name_;
  std::string file_;
  int sampleRate_ = 44100;
  int channels_ = 1;
  std::shared_ptr<const std::vector<std::int16_t>> samples_ =
      std::make_shared<const std::vector<std::int16_t>>();
};

}  // namespace platform
