/*
 * Feeds ReadWav with WAV files built in memory and checks the format and samples it returns, or
 * the error it throws. The second argument is only the name that errors carry; no file is opened.
 */
#include <gtest/gtest.h>

#include "platform/audio/wav_reader.h"
#include "support/wav_bytes.h"

namespace platform {
namespace {

using testing_support::WavBytes;

TEST(WavReaderTest, ReadsSixteenAndEightBitPcm) {
  const WavData mono = ReadWav(WavBytes(22050, 1, 16, 441), "a.wav");
  EXPECT_EQ(mono.sampleRate, 22050);
  EXPECT_EQ(mono.channels, 1);
  ASSERT_EQ(mono.samples.size(), 441u);
  EXPECT_EQ(mono.samples[0], 0x4000);

  // 8-bit samples are unsigned around 128 and widen to the 16-bit scale.
  const WavData stereo = ReadWav(WavBytes(8000, 2, 8, 10), "b.wav");
  EXPECT_EQ(stereo.channels, 2);
  ASSERT_EQ(stereo.samples.size(), 20u);
  // 0xc0 is 192, so (192 - 128) * 256 = 16384, the same level as the 0x4000 of the 16-bit file.
  EXPECT_EQ(stereo.samples[0], (0xc0 - 128) * 256);
}

TEST(WavReaderTest, SkipsUnknownChunksWithTheirPadding) {
  // The chunk goes in at byte 36, after the 12-byte RIFF header and the 24-byte format chunk. Its
  // length of 12 is given explicitly, as the text holds zero bytes that would otherwise end it: 8
  // of header, 3 of content and 1 of padding.
  std::string bytes = WavBytes(22050, 1, 16, 4);
  // An odd-sized chunk before "data" is padded to an even size.
  bytes.insert(36, std::string("LIST\x03\x00\x00\x00xyz\x00", 12));
  const WavData wav = ReadWav(bytes, "c.wav");
  // Skipping only the 3 bytes stated would leave the reader one byte short of the "data" header.
  EXPECT_EQ(wav.samples.size(), 4u);
}

TEST(WavReaderTest, RefusesWhatItCannotPlayNamingTheFile) {
  std::string truncated = WavBytes(22050, 1, 16, 100);
  // The header still promises 200 bytes of samples, but only 190 are left.
  truncated.resize(truncated.size() - 10);
  std::string oddData = WavBytes(22050, 2, 16, 3);
  oddData[40] = 10;  // the data chunk's size: 10 bytes, not whole stereo frames
  // The file is cut to 44 bytes of header plus those 10, so that the size agrees with the content
  // and only the broken frame is left to complain about.
  oddData.resize(44 + 10);
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"empty", "", "not a WAV file"},
      {"text", "RIFF....AVIX", "not a WAV file"},
      {"compressed", WavBytes(22050, 1, 16, 4, 3), "only uncompressed PCM"},
      {"24-bit", WavBytes(22050, 1, 24, 4), "24-bit samples are not supported"},
      {"no channels", WavBytes(22050, 0, 16, 0), "no channels"},
      {"truncated", truncated, "runs past the end"},
      {"half frames", oddData, "whole sample frames"},
      {"no data", WavBytes(22050, 1, 16, 0).substr(0, 36), "no data chunk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadWav(c.bytes, "sounds/x.wav");
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // The name must come as a prefix and the reason must match the case, so a file refused for
      // another reason fails the test.
      EXPECT_NE(std::string(e.what()).find("sounds/x.wav: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace platform
