/*
 * Builds a whole PNG in memory from RGB bytes, then writes it to disk in one go. The rows are
 * filtered, deflated by zlib as a single stream and wrapped in checksummed chunks behind the PNG
 * signature. The size checks and the compression come before the file is opened, so a failure
 * there leaves an existing file untouched.
 */
#include "platform/backends/sdl/png_writer.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

namespace {

// PNG stores its integers most significant byte first: 800 (0x320) goes out as 00 00 03 20.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // Marked after the length is written, because the CRC leaves the length out.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

void WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgb) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a PNG needs a positive width and height");
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  if (rgb.size() != rowBytes * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("a " + std::to_string(width) + "x" + std::to_string(height) + " RGB picture takes " +
                                std::to_string(rowBytes * static_cast<std::size_t>(height)) + " bytes, got " +
                                std::to_string(rgb.size()));
  }
  // Each row starts with its filter type; "Up" (2) suits flat UI colours, where rows repeat.
  std::vector<std::uint8_t> filtered;
  // One byte more per row for the filter type: a 2x2 picture takes (6 + 1) * 2 = 14 bytes.
  filtered.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgb.data() + rowBytes * static_cast<std::size_t>(y);
    const std::uint8_t* above = y == 0 ? nullptr : row - rowBytes;
    filtered.push_back(y == 0 ? 0 : 2);
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // The difference wraps modulo 256, which the reader undoes by adding: 5 below 10 is stored
      // as 251, and 251 + 10 wraps back to 5.
      filtered.push_back(above ? static_cast<std::uint8_t>(row[i] - above[i]) : row[i]);
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), Z_BEST_COMPRESSION) !=
      Z_OK) {
    throw std::runtime_error("could not compress the picture for " + file.string());
  }
  // compress2 has replaced the worst-case bound in packedSize with the length really used.
  packed.resize(packedSize);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // This also catches a failed open, which leaves the stream in its failed state.
  if (!out.flush()) throw std::runtime_error("could not write the picture " + file.string());
}

}  // namespace platform
