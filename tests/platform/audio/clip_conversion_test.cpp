/*
 * Checks the two ways samples are brought to a device's format: ConvertClip turns a whole clip at
 * once to a pitch, rate and channel count, and LinearResampler does a stream piece by piece
 * between Reset and Finish. Most inputs are ramps whose values give away their frame and channel,
 * so a wrong position or a swapped channel shows up in the output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_conversion.h"
#include "platform/audio/linear_resampler.h"

namespace platform {
namespace {

// 0, 10, 20, ... : every frame tells where it came from.
std::vector<std::int16_t> Ramp(std::size_t frames, int channels = 1) {
  // Frame f, channel c holds 10 * f + c, so 21 is the second channel of frame 2. The values fit 16
  // bits up to 3276 frames; the longest ramp here has 1000 and ends at 9990.
  std::vector<std::int16_t> samples;
  for (std::size_t f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) samples.push_back(static_cast<std::int16_t>(10 * f + c));
  }
  return samples;
}

// The expected count is clip frames * device rate / (clip rate * |pitch|). For pitch 2 at 44100 Hz
// that is 1000 * 44100 / (1000 * 2) = 22050.
TEST(ClipConversionTest, TheSoundLastsAsLongAsTheClipTakesAtItsPitch) {
  const AudioClip clip("ramp", 1000, 1, Ramp(1000));
  const struct {
    float pitch;
    int rate;
    int channels;
    std::size_t frames;
  } cases[] = {
      {1.0f, 1000, 1, 1000},   {2.0f, 1000, 1, 500},    {0.5f, 1000, 1, 2000},
      {-1.0f, 1000, 1, 1000},  {-2.0f, 1000, 1, 500},   {1.0f, 44100, 2, 44100},
      {2.0f, 44100, 2, 22050}, {1.0f, 500, 2, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " at " << c.rate << " Hz");
    const std::vector<std::int16_t> sound = ConvertClip(clip, c.pitch, c.rate, c.channels);
    // The result is interleaved, so its size counts samples: 44100 stereo frames are 88200
    // entries.
    EXPECT_EQ(sound.size(), c.frames * static_cast<std::size_t>(c.channels));
  }
}

TEST(ClipConversionTest, SamplesAreInterpolatedAndRunBackwardsBelowPitchZero) {
  const AudioClip clip("ramp", 1000, 1, Ramp(3));
  // Half pitch reads positions 0, 0.5, 1, 1.5, 2 and 2.5. The last lies beyond the final frame,
  // with nothing to blend towards, and so holds 20.
  EXPECT_EQ(ConvertClip(clip, 0.5f, 1000, 1), (std::vector<std::int16_t>{0, 5, 10, 15, 20, 20}));
  EXPECT_EQ(ConvertClip(clip, 1.0f, 1000, 1), (std::vector<std::int16_t>{0, 10, 20}));
  EXPECT_EQ(ConvertClip(clip, -1.0f, 1000, 1), (std::vector<std::int16_t>{20, 10, 0}));

  // Backwards keeps each frame's channels in place.
  const AudioClip stereo("stereo", 1000, 2, Ramp(2, 2));
  EXPECT_EQ(ConvertClip(stereo, -1.0f, 1000, 2), (std::vector<std::int16_t>{10, 11, 0, 1}));
}

TEST(ClipConversionTest, ChannelsMapByPositionMonoFeedingAllAndAveragedIntoMono) {
  const AudioClip mono("mono", 1000, 1, {100, 200});
  EXPECT_EQ(ConvertClip(mono, 1.0f, 1000, 2), (std::vector<std::int16_t>{100, 100, 200, 200}));
  const AudioClip stereo("stereo", 1000, 2, {100, 300, -50, 50});
  // Each frame is averaged on its own: (100 + 300) / 2 = 200 and (-50 + 50) / 2 = 0.
  EXPECT_EQ(ConvertClip(stereo, 1.0f, 1000, 1), (std::vector<std::int16_t>{200, 0}));
  const AudioClip quad("quad", 1000, 4, {1, 2, 3, 4});
  // With more channels than the device has, the first two are taken and the others dropped;
  // averaging is only for mono.
  EXPECT_EQ(ConvertClip(quad, 1.0f, 1000, 2), (std::vector<std::int16_t>{1, 2}));
}

TEST(ClipConversionTest, PitchZeroNaNAndBadDevicesAreRefused) {
  const AudioClip clip("ramp", 1000, 1, Ramp(10));
  // At pitch 0 the reading position would never advance and the sound would have no end.
  EXPECT_THROW(ConvertClip(clip, 0.0f, 1000, 1), std::invalid_argument);
  EXPECT_THROW(ConvertClip(clip, std::numeric_limits<float>::quiet_NaN(), 1000, 1), std::invalid_argument);
  EXPECT_THROW(ConvertClip(clip, 1.0f, 0, 1), std::invalid_argument);
  EXPECT_THROW(ConvertClip(clip, 1.0f, 1000, 0), std::invalid_argument);
}

// The step is the number of input frames per output frame, so 16000 / 44100 makes a 16 kHz stream
// fit a 44.1 kHz device. One channel goes in and two come out.
TEST(LinearResamplerTest, AStreamInChunksComesOutAsItWouldWhole) {
  const std::vector<std::int16_t> input = Ramp(1000);
  for (const double step : {16000.0 / 44100.0, 16000.0 / 48000.0, 1.0, 1.7}) {
    SCOPED_TRACE(step);
    LinearResampler whole;
    whole.Reset(1, 2, step);
    std::vector<std::int16_t> expected;
    whole.Process(input, expected);

    LinearResampler chunked;
    chunked.Reset(1, 2, step);
    std::vector<std::int16_t> got;
    for (std::size_t at = 0; at < input.size();) {
      // Uneven chunks, single frames among them.
      const std::size_t size = std::min<std::size_t>(1 + at % 7, input.size() - at);
      // The sizes run 1, 2, 4, 1, 2, 4 and so on. Output frames that fall between two chunks need
      // the last frame of the earlier one, so the resampler must carry it and its fractional
      // position across calls.
      chunked.Process(std::span(input).subspan(at, size), got);
      at += size;
    }
    // Finish gives out what still waits for a next frame. Both streams need it before they are
    // compared.
    whole.Finish(expected);
    chunked.Finish(got);
    EXPECT_EQ(got, expected);
    // Half the size is the frame count, since the output is stereo. A step of 1.7 gives about 588
    // frames; the tolerance is one frame for rounding at the end.
    EXPECT_NEAR(static_cast<double>(got.size()) / 2, 1000 / step, 1.0);
  }
}

TEST(LinearResamplerTest, ResetStartsAfreshAndRefusesBadArguments) {
  LinearResampler resampler;
  resampler.Reset(1, 1, 0.5);
  std::vector<std::int16_t> out;
  resampler.Process(std::vector<std::int16_t>{1000, 2000}, out);
  resampler.Reset(1, 1, 0.5);
  // Process appends to its output, so the first stream's samples have to be cleared by hand.
  out.clear();
  resampler.Process(std::vector<std::int16_t>{0, 100}, out);
  // Nothing of the stream before leaks into the new one.
  EXPECT_EQ(out, (std::vector<std::int16_t>{0, 50, 100}));

  EXPECT_THROW(resampler.Reset(0, 1, 1), std::invalid_argument);
  EXPECT_THROW(resampler.Reset(1, 0, 1), std::invalid_argument);
  EXPECT_THROW(resampler.Reset(1, 1, 0), std::invalid_argument);
  EXPECT_THROW(resampler.Reset(1, 1, std::numeric_limits<double>::infinity()), std::invalid_argument);
  resampler.Reset(2, 1, 1);
  // Three samples are not whole stereo frames.
  EXPECT_THROW(resampler.Process(std::vector<std::int16_t>{1, 2, 3}, out), std::invalid_argument);
}

}  // namespace
}  // namespace platform
