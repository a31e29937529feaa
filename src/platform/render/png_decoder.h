#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A picture in memory: 8-bit RGBA, top row first, no padding between rows.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The largest side a picture may have: a sprite, not a photograph, and a bound on what a
// damaged or hostile file can make the game allocate.
inline constexpr int kMaxPictureSide = 4096;

// Decodes a PNG file's bytes: 8-bit greyscale, greyscale with alpha, RGB, RGBA and palette
// pictures (with palette transparency), not interlaced. Every chunk's checksum is checked.
// Anything else, or a damaged file, is a DataError that begins with `fileName` and says what
// is wrong and, for what a painting program can change, how to save it instead.
RgbaPicture DecodePng(std::string_view bytes, const std::string& fileName);

}  // namespace platform
