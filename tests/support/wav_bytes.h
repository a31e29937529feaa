/*
 * Builds a small WAV file in memory, header fields and samples alike written lowest byte first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The bytes of a PCM WAV file holding `frames` frames of a constant sample value.
inline std::string WavBytes(int sampleRate, int channels, int bits, std::size_t frames,
                            std::uint16_t format = 1) {
  const std::uint32_t data = static_cast<std::uint32_t>(frames * channels * bits / 8);
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  PutLe(out, 36 + data, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, format, 2);
  PutLe(out, static_cast<std::uint32_t>(channels), 2);
  PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
  PutLe(out, static_cast<std::uint32_t>(sampleRate * channels * bits / 8), 4);
  PutLe(out, static_cast<std::uint32_t>(channels * bits / 8), 2);
  PutLe(out, static_cast<std::uint32_t>(bits), 2);
  out += "data";
  PutLe(out, data, 4);
  // Both values are half of full scale: 8-bit samples are unsigned around 0x80, 16-bit ones signed
  // around 0.
  for (std::size_t i = 0; i < frames * channels; ++i) PutLe(out, bits == 8 ? 0xc0 : 0x4000, bits / 8);
  return out;
}

}  // namespace testing_support
