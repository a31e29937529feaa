/*
 * Assembles PNG files in memory, decodes them and compares either the pixels or the error.
 * PngBuilder filters each row as it is added, and Bytes() then wraps the stored rows with
 * signature, header, extra chunks and checksums. Rows must be added from top to bottom, because
 * each is predicted from the one before. One parameterised suite expects the same pixels from
 * every pair of row filters; the other expects a DataError with the path and a telling phrase.
 */
#include "platform/render/png_decoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace platform {
namespace {

// Builds PNG files the way painting programs write them, with any filter on each row, so
// every path of the decoder can be reached from a known picture.
class PngBuilder {
 public:
  PngBuilder(int width, int height, std::uint8_t colourType, int channels)
      : width_(width), height_(height), colourType_(colourType), channels_(channels) {}

  // Row `y`'s samples (width × channels bytes), stored with `filter`.
  PngBuilder& Row(std::vector<std::uint8_t> samples, std::uint8_t filter) {
    // Prediction looks back one whole pixel, so that red is compared with red. With one byte per
    // sample that distance equals the channel count.
    const std::size_t bpp = static_cast<std::size_t>(channels_);
    filtered_.push_back(filter);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // Left, above and above-left neighbours; those outside the picture count as 0, which covers
      // the first pixel and the first row.
      const int a = i >= bpp ? samples[i - bpp] : 0;
      const int b = previous_.empty() ? 0 : previous_[i];
      const int c = previous_.empty() || i < bpp ? 0 : previous_[i - bpp];
      int predicted = 0;
      if (filter == 1) predicted = a;
      if (filter == 2) predicted = b;
      if (filter == 3) predicted = (a + b) / 2;
      if (filter == 4) {
        // The Paeth filter takes the neighbour nearest to a + b - c, with ties going to a, then b.
        // For the grey sample 255 with a = 90, b = 200, c = 0: p = 290, the distances are 200, 90
        // and 290, so b is chosen and 55 is stored.
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      // The difference wraps modulo 256: sample 0 under 255 with filter 2 stores 1, and adding 255
      // back gives 0 again. A filter number above 4 leaves the prediction at 0, so the row is
      // stored raw under that number.
      filtered_.push_back(static_cast<std::uint8_t>(samples[i] - predicted));
    }
    // The next row is predicted from real samples, not filtered ones. The move comes last because
    // the loop still reads both rows.
    previous_ = std::move(samples);
    return *this;
  }
  // Extra chunks land between the header and the pixels in the order they were added, even if Row
  // was called first.
  PngBuilder& Chunk(const std::string& type, const std::string& data) {
    extra_.push_back({type, data});
    return *this;
  }
  PngBuilder& Depth(std::uint8_t depth) { depth_ = depth; return *this; }
  PngBuilder& Interlace(std::uint8_t interlace) { interlace_ = interlace; return *this; }

  std::string Bytes() const {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header = U32(width_) + U32(height_);
    header += static_cast<char>(depth_);
    header += static_cast<char>(colourType_);
    // Compression and filter method, both 0. The explicit length is needed, since a plain C string
    // would end at the first zero.
    header += std::string("\0\0", 2);
    header += static_cast<char>(interlace_);
    Append(png, "IHDR", header);
    for (const auto& [type, data] : extra_) Append(png, type, data);
    // compressBound gives the worst case to allocate; compress then overwrites size with the
    // length really used, and the buffer shrinks to it.
    uLongf size = compressBound(static_cast<uLong>(filtered_.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, filtered_.data(), static_cast<uLong>(filtered_.size()));
    packed.resize(size);
    Append(png, "IDAT", packed);
    Append(png, "IEND", "");
    return png;
  }

  static std::string U32(std::uint32_t v) {
    // Big-endian, as PNG requires: 5000 becomes 00 00 13 88.
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
  }
  static void Append(std::string& png, const std::string& type, const std::string& data) {
    png += U32(static_cast<std::uint32_t>(data.size()));
    // The length field counts the data alone, while the checksum covers type and data together.
    const std::string body = type + data;
    png += body;
    png += U32(static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
  }

 private:
  int width_, height_;
  std::uint8_t colourType_;
  int channels_;
  std::uint8_t depth_ = 8;
  std::uint8_t interlace_ = 0;
  std::vector<std::uint8_t> filtered_;
  std::vector<std::uint8_t> previous_;
  std::vector<std::pair<std::string, std::string>> extra_;
};

using Pixels = std::vector<std::uint8_t>;

struct KindCase {
  const char* name;
  std::uint8_t colourType;
  int channels;
  Pixels row0, row1;  // two pixels a row, as stored
  std::string palette, transparency;
  Pixels rgba;  // the four pixels decoded
};
// GoogleTest calls this when it prints a parameter, so a failure shows the case's name instead of
// its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class PngKinds : public ::testing::TestWithParam<KindCase> {};

// Every colour type, each with its two rows under every pair of filters: the picture is the
// same whichever filters stored it.
TEST_P(PngKinds, DecodeToTheSameRgbaUnderEveryFilter) {
  const KindCase& c = GetParam();
  for (std::uint8_t first = 0; first <= 4; ++first) {
    for (std::uint8_t second = 0; second <= 4; ++second) {
      PngBuilder png(2, 2, c.colourType, c.channels);
      if (!c.palette.empty()) png.Chunk("PLTE", c.palette);
      if (!c.transparency.empty()) png.Chunk("tRNS", c.transparency);
      // A text chunk the decoder has to step over. The length 20 is 7 letters, a zero byte and 12
      // more characters.
      png.Chunk("tEXt", std::string("Comment\0made by hand", 20));
      png.Row(c.row0, first).Row(c.row1, second);
      const RgbaPicture picture = DecodePng(png.Bytes(), "pictures/test.png");
      EXPECT_EQ(picture.width, 2);
      EXPECT_EQ(picture.height, 2);
      // The cast to int makes the filter print as a number; a uint8_t would print as a character.
      EXPECT_EQ(picture.rgba, c.rgba) << "filters " << int{first} << " and " << int{second};
    }
  }
}

// The palette case gives transparency for entry 0 only, so the indices {0, 1} decode to red with
// alpha 128 and green with alpha 255.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PngKinds,
    ::testing::Values(
        KindCase{"Grey", 0, 1, {0, 200}, {90, 255}, "", "",
                 {0, 0, 0, 255, 200, 200, 200, 255, 90, 90, 90, 255, 255, 255, 255, 255}},
        KindCase{"GreyAlpha", 4, 2, {10, 0, 20, 128}, {30, 255, 250, 7}, "", "",
                 {10, 10, 10, 0, 20, 20, 20, 128, 30, 30, 30, 255, 250, 250, 250, 7}},
        KindCase{"Rgb", 2, 3, {255, 0, 0, 0, 255, 0}, {0, 0, 255, 17, 34, 51}, "", "",
                 {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 17, 34, 51, 255}},
        KindCase{"Rgba", 6, 4, {1, 2, 3, 4, 250, 240, 230, 220}, {9, 8, 7, 0, 100, 150, 200, 255}, "", "",
                 {1, 2, 3, 4, 250, 240, 230, 220, 9, 8, 7, 0, 100, 150, 200, 255}},
        KindCase{"PaletteWithTransparency", 3, 1, {0, 1}, {2, 1}, std::string("\xff\0\0\0\xff\0\0\0\xff", 9),
                 std::string("\x80", 1), {255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Rgb2x2() {
  return PngBuilder(2, 2, 2, 3).Row({1, 2, 3, 4, 5, 6}, 0).Row({7, 8, 9, 10, 11, 12}, 0).Bytes();
}

struct BrokenCase {
  const char* name;
  std::string bytes;
  const char* fault;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

std::string Damaged(std::string png, std::size_t at) {
  // XOR with a nonzero value is sure to change the byte. Offset 20 is the first byte of the
  // height, after 8 of signature, 8 of chunk length and type and 4 of width, so the checksum must
  // be reported before the now huge height is.
  png[at] = static_cast<char>(png[at] ^ 0x55);
  return png;
}

class BrokenPng : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPng, IsADataErrorNamingTheFileAndWhatIsWrong) {
  const BrokenCase& c = GetParam();
  try {
    DecodePng(c.bytes, "pictures/broken.png");
    // Reached only when decoding succeeds. An exception of another type passes the catch below and
    // fails the test too.
    FAIL() << "decoded";
  } catch (const DataError& e) {
    const std::string message = e.what();
    EXPECT_TRUE(message.starts_with("pictures/broken.png: ")) << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
  }
}

// The cuts follow the file layout: the header chunk ends at byte 33, so 40 bytes stop inside the
// next chunk's type, and the last 12 bytes are the whole empty IEND chunk. TooFewPixels packs 7
// bytes where two rows need 14. ABCD begins with a capital, which marks a chunk as critical, so it
// may not be skipped as tEXt is.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPng,
    ::testing::Values(
        BrokenCase{"Empty", "", "not a PNG"},
        BrokenCase{"AJpeg", "\xff\xd8\xff\xe0 JFIF", "not a PNG"},
        BrokenCase{"CutShort", Rgb2x2().substr(0, 40), "cut short"},
        BrokenCase{"NoEnd", Rgb2x2().substr(0, Rgb2x2().size() - 12), "no IEND"},
        BrokenCase{"BadChecksum", Damaged(Rgb2x2(), 20), "checksum"},
        BrokenCase{"SixteenBit", PngBuilder(1, 1, 2, 6).Depth(16).Row({0, 0, 0, 0, 0, 0}, 0).Bytes(),
                   "16-bit channels are not supported: save it with 8-bit channels"},
        BrokenCase{"Interlaced", PngBuilder(1, 1, 2, 3).Interlace(1).Row({0, 0, 0}, 0).Bytes(),
                   "save it without interlacing"},
        BrokenCase{"TooLarge", PngBuilder(5000, 1, 0, 1).Row(Pixels(5000), 0).Bytes(), "too large"},
        BrokenCase{"NoPixels", PngBuilder(0, 1, 0, 1).Bytes(), "no pixels"},
        BrokenCase{"TooFewPixels", PngBuilder(2, 2, 2, 3).Row({1, 2, 3, 4, 5, 6}, 0).Bytes(), "inflate"},
        BrokenCase{"UnknownFilter", PngBuilder(1, 1, 0, 1).Row({1}, 7).Bytes(), "unknown row filter 7"},
        BrokenCase{"PaletteMissing", PngBuilder(1, 1, 3, 1).Row({0}, 0).Bytes(), "without its palette"},
        BrokenCase{"PastThePalette", PngBuilder(1, 1, 3, 1).Chunk("PLTE", std::string(3, '\0')).Row({5}, 0).Bytes(),
                   "past the palette"},
        BrokenCase{"UnknownCriticalChunk", PngBuilder(1, 1, 0, 1).Chunk("ABCD", "x").Row({0}, 0).Bytes(), "ABCD"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
