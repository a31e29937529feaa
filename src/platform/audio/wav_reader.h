#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved, 8-bit input widened to 16
};

// Reads an uncompressed PCM WAV (8 or 16 bits, any channel count) from its bytes. A file that
// is not one fails with an exception whose message starts with `what`.
WavData ReadWav(std::string_view bytes, std::string_view what);

}  // namespace platform
