#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

// Writes an 8-bit RGB picture as a PNG file: `rgb` holds `height` rows of `width` pixels,
// three bytes each, top row first. Throws std::invalid_argument when the sizes do not
// match the bytes and std::runtime_error when the file cannot be written.
void WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgb);

}  // namespace platform
