// The PNG decoder on any bytes: a DataError is the only way it may refuse them, and a picture
// it accepts has its pixels. The checksums of the input's chunks are put right first, as a
// painting program would have written them, so mutations reach past the checksum test.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/errors.h"
#include "platform/render/png_decoder.h"

namespace {

std::uint32_t U32(const std::string& s, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void FixChecksums(std::string& png) {
  for (std::size_t at = 8; png.size() >= 12 && at <= png.size() - 12;) {
    const std::uint32_t length = U32(png, at);
    if (length > png.size() - at - 12) return;
    const auto crc = static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string png(reinterpret_cast<const char*>(data), size);
  FixChecksums(png);
  try {
    const platform::RgbaPicture picture = platform::DecodePng(png, "fuzz.png");
    const auto pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    if (picture.width < 1 || picture.height < 1 || picture.width > platform::kMaxPictureSide ||
        picture.height > platform::kMaxPictureSide || picture.rgba.size() != pixels * 4) {
      std::abort();
    }
  } catch (const platform::DataError&) {
  }
  return 0;
}
