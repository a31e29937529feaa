/*
 * Walks the chunks of a RIFF file from byte 12 and returns at the first data chunk, so what
 * follows it is not read. The format chunk has to come before that, because it sets the sample
 * width and channel count by which the data is checked and decoded. Chunks with other ids are
 * skipped, and a rejected file throws through one lambda that puts the caller's label in front.
 */
#include "platform/audio/wav_reader.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {

std::uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

WavData ReadWav(std::string_view bytes, std::string_view what) {
  const auto fail = [&](const std::string& why) -> void {
    throw std::runtime_error(std::string(what) + ": " + why);
  };
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    fail("not a WAV file (no RIFF/WAVE header)");
  }
  WavData wav;
  int bits = 0;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Le32(bytes, at + 4);
    const std::size_t body = at + 8;
    // at + 8 <= bytes.size() holds here, so the subtraction cannot wrap, and no sum that might
    // overflow is needed.
    if (size > bytes.size() - body) fail("chunk \"" + std::string(id) + "\" runs past the end of the file");
    if (id == "fmt ") {
      if (size < 16) fail("format chunk too short");
      if (Le16(bytes, body) != 1) fail("only uncompressed PCM is supported");
      wav.channels = Le16(bytes, body + 2);
      wav.sampleRate = static_cast<int>(Le32(bytes, body + 4));
      bits = Le16(bytes, body + 14);
      if (wav.channels < 1) fail("no channels");
      // A rate above 2147483647 turns negative in the cast to int and is refused here as well.
      if (wav.sampleRate < 1) fail("sample rate must be positive");
      if (bits != 8 && bits != 16) fail(std::to_string(bits) + "-bit samples are not supported (8 or 16)");
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) fail("data chunk before the format chunk");
      const std::size_t width = static_cast<std::size_t>(bits / 8);
      const std::size_t frame = width * static_cast<std::size_t>(wav.channels);
      // frame is at least 1, since the format checks allow only 1 or 2 bytes and at least one
      // channel.
      if (size % frame != 0) fail("data chunk does not hold whole sample frames");
      wav.samples.resize(size / width);
      for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        wav.samples[i] = bits == 16
                             ? static_cast<std::int16_t>(Le16(bytes, body + 2 * i))
                             : static_cast<std::int16_t>((static_cast<unsigned char>(bytes[body + i]) - 128) * 256);
      }
      return wav;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  fail(haveFormat ? "no data chunk" : "no format chunk");
  return wav;
}

}  // namespace platform
