/*
 * Writes pictures with WritePng and reads them back with ReadPng, so that the file on disk is what
 * gets compared. The parameterised test covers sizes from a single pixel to a whole window, and
 * the plain tests cover refused sizes and a path that cannot be written. Each test makes its own
 * TempDir and puts its files there.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl/png_writer.h"
#include "support/png_reader.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadPng;
using testing_support::TempDir;

struct Fixture {
  const char* name;
  int width;
  int height;
};

class PngRoundTrip : public ::testing::TestWithParam<Fixture> {};

// Every byte value in every channel, rows that repeat and rows that do not, so the row
// filter's wrap-around and the first row's lack of a row above both show.
TEST_P(PngRoundTrip, ThePixelsReadBackAsWritten) {
  const Fixture f = GetParam();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(f.width * f.height * 3));
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>((i * 37 + i / 7) % 256);
  // Row 1 starts at byte width * 3, so a one-pixel-wide picture copies bytes 0 to 2 over bytes 3
  // to 5. Pictures of one row have no row 1 and must skip this, or the copy would run past the
  // buffer.
  if (f.height > 2) std::copy_n(rgb.begin(), f.width * 3, rgb.begin() + f.width * 3);  // row 1 repeats row 0
  TempDir dir;
  const auto file = dir.Path() / "shot.png";
  platform::WritePng(file, f.width, f.height, rgb);
  const auto picture = ReadPng(file);
  EXPECT_EQ(picture.width, f.width);
  EXPECT_EQ(picture.height, f.height);
  EXPECT_EQ(picture.rgb, rgb);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(Fixture{"OnePixel", 1, 1}, Fixture{"OneRow", 300, 1},
                                           Fixture{"OneColumn", 1, 200}, Fixture{"Window", 540, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, RefusesSizesThatDoNotMatchTheBytes) {
  TempDir dir;
  // Two RGB pixels are 6 bytes, while the 3 x 1 picture asked for below needs 9.
  const std::vector<std::uint8_t> twoPixels(6);
  EXPECT_THROW(platform::WritePng(dir.Path() / "a.png", 3, 1, twoPixels), std::invalid_argument);
  // Here zero pixels and zero bytes do agree, yet an empty picture is refused as well.
  EXPECT_THROW(platform::WritePng(dir.Path() / "a.png", 0, 0, {}), std::invalid_argument);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "a.png"));
}

TEST(PngWriter, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  TempDir dir;
  const std::vector<std::uint8_t> pixel(3);
  try {
    // Nobody creates the "missing" directory, so the file cannot be opened there.
    platform::WritePng(dir.Path() / "missing" / "a.png", 1, 1, pixel);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing/a.png"), std::string::npos) << e.what();
  }
}

}  // namespace
