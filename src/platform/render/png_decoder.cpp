/*
 * Decodes a PNG held in memory into 8-bit RGBA pixels. One pass over the chunks checks each
 * checksum, stores the header and palette and gathers the compressed data; after IEND the data is
 * inflated, its row filters are undone and the pixels are widened to four channels. The later
 * stages rely on the size and colour type that the header check has accepted. Every failure is a
 * DataError that begins with the file name.
 */
#include "platform/render/png_decoder.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/core/errors.h"

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

enum ColourType : std::uint8_t { GREY = 0, RGB = 2, PALETTE = 3, GREY_ALPHA = 4, RGBA = 6 };

int ChannelsOf(std::uint8_t colourType) {
  switch (colourType) {
    case GREY: return 1;
    case RGB: return 3;
    case PALETTE: return 1;
    case GREY_ALPHA: return 2;
    case RGBA: return 4;
    default: return 0;
  }
}

// Serves one Decode call: the chunk handlers fill the members, and the stages after them only read
// those.
class PngReader {
 public:
  PngReader(std::string_view bytes, const std::string& fileName) : bytes_(bytes), fileName_(fileName) {}

  RgbaPicture Decode() {
    if (bytes_.size() < kSignature.size() || std::memcmp(bytes_.data(), kSignature.data(), kSignature.size()) != 0) {
      Fail("not a PNG file");
    }
    bool ended = false;
    for (std::size_t at = kSignature.size(); !ended;) {
      if (at == bytes_.size()) Fail("cut short: no IEND chunk");
      const std::uint32_t length = U32(at);
      // A chunk has 12 bytes besides its data: length, type and checksum. Testing for those 12
      // first keeps the unsigned subtraction after it from wrapping round.
      if (length > 0x7fffffffu || bytes_.size() - at < 12 || bytes_.size() - at - 12 < length) {
        Fail("cut short: a chunk runs past the end of the file");
      }
      const std::string type(bytes_.substr(at + 4, 4));
      const std::string_view data = bytes_.substr(at + 8, length);
      const auto* checked = reinterpret_cast<const Bytef*>(bytes_.data() + at + 4);
      // The checksum covers the type and the data but not the length, hence the start at offset 4
      // and the 4 extra bytes.
      if (crc32(0L, checked, length + 4) != U32(at + 8 + length)) Fail("damaged: the " + type + " chunk's checksum is wrong");
      if (at == kSignature.size() && type != "IHDR") Fail("the IHDR chunk must come first");
      if (type == "IHDR") {
        Header(data);
      } else if (type == "PLTE") {
        Palette(data);
      } else if (type == "tRNS") {
        // Transparency is applied to palette pictures only; in the other colour types this chunk
        // is passed over.
        if (colourType_ == PALETTE) Transparency(data);
      } else if (type == "IDAT") {
        // The pixel data may be split over several IDAT chunks at arbitrary bytes, so the pieces
        // are joined before inflating.
        packed_.append(data);
      } else if (type == "IEND") {
        ended = true;
      } else if ((type[0] & 0x20) == 0) {
        // A clear 0x20 bit means a capital first letter, which marks a chunk a decoder must
        // understand. Unknown chunks in lower case, such as "tEXt", are skipped.
        Fail("has a chunk this game cannot read (" + type + ")");
      }
      at += 12 + length;
    }
    if (colourType_ == PALETTE && palette_.empty()) Fail("a palette picture without its palette (PLTE)");
    if (packed_.empty()) Fail("no pixel data (IDAT)");
    return Expand(Unfilter(Inflate()));
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw DataError(fileName_ + ": " + what); }

  std::uint32_t U32(std::size_t at) const {
    if (bytes_.size() < 4 || at > bytes_.size() - 4) Fail("cut short");
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
  }

  void Header(std::string_view data) {
    // A non-zero width doubles as the sign that a header was read, since it is set only after all
    // the checks below.
    if (width_ != 0) Fail("has two IHDR chunks");
    if (data.size() != 13) Fail("damaged: the IHDR chunk has the wrong size");
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const std::uint32_t width = std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
    const std::uint32_t height = std::uint32_t{p[4]} << 24 | std::uint32_t{p[5]} << 16 | std::uint32_t{p[6]} << 8 | p[7];
    if (width == 0 || height == 0) Fail("a picture with no pixels");
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
      Fail(std::to_string(width) + " x " + std::to_string(height) + " pixels is too large (at most " +
           std::to_string(kMaxPictureSide) + " a side)");
    }
    const std::uint8_t depth = p[8];
    colourType_ = p[9];
    if (ChannelsOf(colourType_) == 0 || colourType_ == 1 || colourType_ == 5) Fail("unknown colour type");
    if (depth != 8) Fail(std::to_string(depth) + "-bit channels are not supported: save it with 8-bit channels");
    if (p[10] != 0 || p[11] != 0) Fail("unknown compression or filter method");
    if (p[12] != 0) Fail("interlaced pictures are not supported: save it without interlacing");
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
  }

  void Palette(std::string_view data) {
    if (data.empty() || data.size() % 3 != 0 || data.size() > 256 * 3) Fail("damaged: the palette has the wrong size");
    // Colours start opaque because a tRNS chunk may list fewer entries than the palette has; 9
    // bytes of data make 3 colours.
    palette_.assign(data.size() / 3, {0, 0, 0, 255});
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      for (std::size_t c = 0; c < 3; ++c) palette_[i][c] = static_cast<std::uint8_t>(data[i * 3 + c]);
    }
  }

  void Transparency(std::string_view data) {
    // This also rejects transparency entries that come before the palette, while it is still
    // empty.
    if (data.size() > palette_.size()) Fail("damaged: more transparency entries than palette colours");
    for (std::size_t i = 0; i < data.size(); ++i) palette_[i][3] = static_cast<std::uint8_t>(data[i]);
  }

  // Channels are one byte each, as the header admits only a depth of 8: an RGB row of 100 pixels
  // takes 300 bytes.
  std::size_t RowBytes() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(ChannelsOf(colourType_)); }

  // The filtered rows, each behind its filter byte.
  std::vector<std::uint8_t> Inflate() const {
    // Each row has one extra byte for its filter, so a 2 x 2 RGB picture needs (6 + 1) * 2 = 14
    // bytes.
    std::vector<std::uint8_t> raw((RowBytes() + 1) * static_cast<std::size_t>(height_));
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) Fail("cannot start zlib");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed_.data()));
    stream.avail_in = static_cast<uInt>(packed_.size());
    stream.next_out = raw.data();
    stream.avail_out = static_cast<uInt>(raw.size());
    const int result = inflate(&stream, Z_FINISH);
    // Both tests are needed: a stream that is too short ends with room left over, and one that is
    // too long never reaches its end.
    const bool whole = result == Z_STREAM_END && stream.avail_out == 0;
    // Released before the failure below, whose exception would otherwise leak zlib's state.
    inflateEnd(&stream);
    if (!whole) Fail("damaged: the pixel data does not inflate to the picture's size");
    return raw;
  }

  std::vector<std::uint8_t> Unfilter(std::vector<std::uint8_t> raw) const {
    const std::size_t row = RowBytes();
    const std::size_t bpp = static_cast<std::size_t>(ChannelsOf(colourType_));
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height_));
    for (std::size_t y = 0; y < static_cast<std::size_t>(height_); ++y) {
      const std::uint8_t filter = raw[y * (row + 1)];
      const std::uint8_t* in = raw.data() + y * (row + 1) + 1;
      std::uint8_t* out = pixels.data() + y * row;
      const std::uint8_t* up = y > 0 ? out - row : nullptr;
      if (filter > 4) Fail("damaged: unknown row filter " + std::to_string(filter));
      for (std::size_t i = 0; i < row; ++i) {
        // The neighbours are the same channel of the pixel to the left (a), above (b) and above
        // left (c), with 0 beyond the picture's edge. They come from decoded output, so rows and
        // bytes must be handled in order.
        const int a = i >= bpp ? out[i - bpp] : 0;
        const int b = up ? up[i] : 0;
        const int c = up && i >= bpp ? up[i - bpp] : 0;
        int predicted = 0;
        switch (filter) {
          case 1: predicted = a; break;
          case 2: predicted = b; break;
          case 3: predicted = (a + b) / 2; break;
          case 4: {
            // Takes the neighbour closest to a + b - c, ties going to a, then b. For a = 10, b =
            // 20, c = 15 the estimate is 15, so c is chosen.
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            break;
          }
          default: break;
        }
        // The sum wraps modulo 256, as the filters require: 200 + 100 gives 44.
        out[i] = static_cast<std::uint8_t>(in[i] + predicted);
      }
    }
    return pixels;
  }

  RgbaPicture Expand(const std::vector<std::uint8_t>& pixels) const {
    RgbaPicture picture{width_, height_, {}};
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    picture.rgba.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
      std::uint8_t* out = picture.rgba.data() + i * 4;
      switch (colourType_) {
        case GREY: out[0] = out[1] = out[2] = pixels[i]; out[3] = 255; break;
        case GREY_ALPHA: out[0] = out[1] = out[2] = pixels[i * 2]; out[3] = pixels[i * 2 + 1]; break;
        case RGB: std::memcpy(out, &pixels[i * 3], 3); out[3] = 255; break;
        case RGBA: std::memcpy(out, &pixels[i * 4], 4); break;
        case PALETTE: {
          // Indices can be checked only here, once the pixels are unfiltered; a palette of 3
          // colours accepts 0 to 2.
          if (pixels[i] >= palette_.size()) Fail("damaged: a pixel names a colour past the palette's end");
          std::memcpy(out, palette_[pixels[i]].data(), 4);
          break;
        }
        default: break;
      }
    }
    return picture;
  }

  std::string_view bytes_;
  // A reference, as bytes_ is a view: the caller's name and data must outlive the reader, which
  // DecodePng ensures by using it within a single expression.
  const std::string& fileName_;
  int width_ = 0;
  int height_ = 0;
  std::uint8_t colourType_ = 0;
  std::vector<std::array<std::uint8_t, 4>> palette_;
  std::string packed_;
};

}  // namespace

RgbaPicture DecodePng(std::string_view bytes, const std::string& fileName) { return PngReader(bytes, fileName).Decode(); }

}  // namespace platform
