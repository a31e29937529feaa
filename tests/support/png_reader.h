#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/png_decoder.h"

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

// Reads a PNG the game wrote, through the game's own decoder (which checks every chunk's
// checksum), as RGB; throws on anything it cannot read.
inline Picture ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const platform::RgbaPicture rgba = platform::DecodePng(bytes, file.string());
  Picture picture{rgba.width, rgba.height, {}};
  picture.rgb.reserve(rgba.rgba.size() / 4 * 3);
  for (std::size_t i = 0; i < rgba.rgba.size(); i += 4) picture.rgb.insert(picture.rgb.end(), &rgba.rgba[i], &rgba.rgba[i] + 3);
  return picture;
}

}  // namespace testing_support
