#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A whole line of 16-bit mono speech.
struct SynthesizedAudio {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;

  double Seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

}  // namespace platform
