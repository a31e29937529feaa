#include <gtest/gtest.h>

#include <vector>

#include "sdl_audio_fixture.h"
#include "platform/backends/sdl/sdl_audio_output.h"
#include "platform/backends/sdl/sdl_speech_queue.h"
#include "platform/backends/sdl/sdl_speech_sink.h"

namespace platform {
namespace {

// `seconds` of speech at the synthesiser's 16 kHz, held at one level so that its peak is
// known after resampling.
std::vector<std::int16_t> Speech(double seconds, std::int16_t level = 10000) {
  return std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 16000), level);
}

TEST(SdlSpeechQueueTest, SamplesComeOutInOrderAndADroppedUtteranceLeavesTheRest) {
  SdlSpeechQueue queue;
  queue.Push(1, std::vector<std::int16_t>{1, 2, 3});
  queue.Push(2, std::vector<std::int16_t>{20, 21});
  queue.Push(1, std::vector<std::int16_t>{4});
  queue.Push(3, std::vector<std::int16_t>{30});
  std::vector<std::int16_t> out(2);
  queue.Pull(out, false);
  EXPECT_EQ(out, (std::vector<std::int16_t>{1, 2}));

  queue.Drop(1);  // its unheard 3 and 4, wherever they are
  EXPECT_EQ(queue.Queued(), 3u);
  out.assign(5, 99);
  queue.Pull(out, false);
  EXPECT_EQ(out, (std::vector<std::int16_t>{20, 21, 30, 0, 0}));
  EXPECT_EQ(queue.Queued(), 0u);

  // Silenced, speech passes by unheard and keeps its time.
  queue.Push(4, std::vector<std::int16_t>{5, 6, 7});
  out.assign(2, 99);
  queue.Pull(out, true);
  EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0}));
  queue.Pull(out, false);
  EXPECT_EQ(out, (std::vector<std::int16_t>{7, 0}));
}

TEST(SdlSpeechQueueTest, ALongStreamThroughTheQueueLosesAndReordersNothing) {
  SdlSpeechQueue queue;
  std::vector<std::int16_t> heard;
  std::vector<std::int16_t> out(37);
  std::int16_t next = 0;
  for (int round = 0; round < 200; ++round) {
    std::vector<std::int16_t> chunk(50);
    for (std::int16_t& s : chunk) s = next++;
    queue.Push(static_cast<UtteranceId>(1 + round / 20), chunk);
    queue.Pull(out, false);
    heard.insert(heard.end(), out.begin(), out.end());
  }
  while (queue.Queued() > 0) {
    const std::size_t left = queue.Queued();
    queue.Pull(out, false);
    heard.insert(heard.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(left, out.size())));
  }
  ASSERT_EQ(heard.size(), 10000u);
  for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], static_cast<std::int16_t>(i));
}

class SdlSpeechSinkTest : public SdlAudioTest {};

TEST_F(SdlSpeechSinkTest, ChunksQueueAtTheDeviceRateAndPlayAwayUntilStopped) {
  SdlSpeechSink sink(mixer);
  const std::vector<std::int16_t> half = Speech(0.5);
  sink.Play(1, half, 16000, 1);
  sink.Play(1, half, 16000, 1);
  const double queued = static_cast<double>(sink.QueuedFrames()) / mixer->Rate();
  EXPECT_NEAR(queued, 1.0, 0.05);
  EXPECT_GT(PeakOver(0.1), 8000);
  EXPECT_LT(sink.QueuedFrames(), static_cast<std::size_t>(0.97 * mixer->Rate()));

  sink.Stop(1);
  EXPECT_EQ(sink.QueuedFrames(), 0u);
  EXPECT_LT(PeakOver(0.1), 100);

  // Volume scales the samples.
  sink.Play(2, half, 16000, 0.25f);
  EXPECT_NEAR(PeakOver(0.1), 2500, 200);
  EXPECT_THROW(sink.Play(2, half, 0, 1), std::invalid_argument);
}

TEST_F(SdlSpeechSinkTest, TheMasterMuteSilencesSpeechAndTheDeviceOutlivesTheOutput) {
  auto sink = CreateSdlSpeechSink(mixer);
  auto output = CreateSdlAudioOutput(mixer);
  EXPECT_THROW(CreateSdlSpeechSink(mixer), std::logic_error);  // one music hook per device
  mixer.reset();  // the output and the sink hold the device now
  output->SetMasterMute(true);
  sink->Play(1, Speech(2.0), 16000, 1);
  EXPECT_LT(PeakOver(0.1), 100);
  output->SetMasterMute(false);
  EXPECT_GT(PeakOver(0.1), 8000);

  // The engine lets its output go first; speech goes on through the device.
  output.reset();
  EXPECT_GT(PeakOver(0.1), 8000);
}

}  // namespace
}  // namespace platform
