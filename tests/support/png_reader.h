#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

// An 8-bit RGB picture read from a PNG, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  Rgb At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the picture");
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// "#rrggbb" as a pixel, to compare with the scene's colours.
inline Rgb Hex(const std::string& hex) {
  const unsigned long v = std::stoul(hex.substr(1), nullptr, 16);
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// Reads the PNGs the game writes (8-bit RGB, not interlaced, any filters), checking every
// chunk's CRC; throws on anything else.
inline Picture ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) {
    throw std::runtime_error(file.string() + " is not a PNG");
  }
  auto u32 = [&](std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error(file.string() + " is cut short");
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
  };
  Picture picture;
  std::vector<std::uint8_t> packed;
  bool ended = false;
  for (std::size_t at = 8; at < bytes.size() && !ended;) {
    const std::uint32_t length = u32(at);
    if (at + 12 + length > bytes.size()) throw std::runtime_error(file.string() + " has a chunk past its end");
    const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
    const std::uint8_t* data = bytes.data() + at + 8;
    if (crc32(0L, bytes.data() + at + 4, length + 4) != u32(at + 8 + length)) {
      throw std::runtime_error(file.string() + ": bad CRC in " + type);
    }
    if (type == "IHDR") {
      picture.width = static_cast<int>(u32(at + 8));
      picture.height = static_cast<int>(u32(at + 12));
      if (data[8] != 8 || data[9] != 2 || data[12] != 0) throw std::runtime_error(file.string() + " is not 8-bit RGB");
    } else if (type == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (!ended || picture.width <= 0 || picture.height <= 0) throw std::runtime_error(file.string() + " is incomplete");
  const std::size_t row = static_cast<std::size_t>(picture.width) * 3;
  std::vector<std::uint8_t> raw((row + 1) * static_cast<std::size_t>(picture.height));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || rawSize != raw.size()) {
    throw std::runtime_error(file.string() + ": the pixel data does not inflate to the picture's size");
  }
  picture.rgb.resize(row * static_cast<std::size_t>(picture.height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
    const std::uint8_t filter = raw[y * (row + 1)];
    const std::uint8_t* in = raw.data() + y * (row + 1) + 1;
    std::uint8_t* out = picture.rgb.data() + y * row;
    const std::uint8_t* up = y > 0 ? out - row : nullptr;
    for (std::size_t i = 0; i < row; ++i) {
      const int a = i >= 3 ? out[i - 3] : 0;
      const int b = up ? up[i] : 0;
      const int c = up && i >= 3 ? up[i - 3] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: {
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: throw std::runtime_error(file.string() + ": unknown row filter");
      }
      out[i] = static_cast<std::uint8_t>(in[i] + predicted);
    }
  }
  return picture;
}

}  // namespace testing_support
