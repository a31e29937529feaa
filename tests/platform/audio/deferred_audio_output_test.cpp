/*
 * Checks an audio output and a speech sink that can be used before the real device exists. Calls
 * made before Attach are accepted and dropped, later ones are passed on, and a device can be
 * attached only once. What carries over is the master mute and the rule that an early voice id
 * never comes to mean a device voice.
 */
#include "platform/audio/deferred_audio_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/backends/null/recording_audio_output.h"
#include "platform/backends/null/recording_audio_sink.h"
#include "platform/tts/deferred_audio_sink.h"

namespace platform {
namespace {

using Call = RecordingAudioOutput::Call;

class DeferredAudioOutputTest : public ::testing::Test {
 protected:
  RecordingAudioOutput& AttachDevice() {
    auto device = std::make_unique<RecordingAudioOutput>();
    // The reference is taken before the pointer is moved away. It stays valid because the move
    // hands over ownership without moving the object, which then lives as long as the output.
    RecordingAudioOutput& seen = *device;
    output.Attach(std::move(device));
    return seen;
  }

  const AudioClip clip{"laugh", 1000, 1, std::vector<std::int16_t>(100)};
  DeferredAudioOutput output;
};

TEST_F(DeferredAudioOutputTest, VoicesFromBeforeTheDeviceNeverSoundNorReachIt) {
  const VoiceId early = output.Start(clip, {});
  // A looping voice would have no end of its own, yet it is dropped like the others and does not
  // start once the device is there.
  const VoiceId earlyLoop = output.Start(clip, {1, 1, true, false});
  EXPECT_NE(early, kNoVoice);
  EXPECT_NE(early, earlyLoop);
  EXPECT_FALSE(output.IsPlaying(early));

  RecordingAudioOutput& device = AttachDevice();
  // The device numbers its voices from 1 as well: an early id must not name one of them.
  const VoiceId late = output.Start(clip, {});
  EXPECT_NE(late, early);
  EXPECT_NE(late, earlyLoop);
  EXPECT_TRUE(output.IsPlaying(late));
  EXPECT_FALSE(output.IsPlaying(early));
  EXPECT_FALSE(output.IsPlaying(earlyLoop));

  output.Stop(early);
  output.Change(earlyLoop, {0.5f, 1, true, false});
  EXPECT_TRUE(output.IsPlaying(late)) << "stopping an early voice stopped the device's first";
  ASSERT_EQ(device.Records().size(), 1u) << "only the late voice reached the device";
  EXPECT_EQ(device.Records()[0].call, Call::START);

  output.Change(late, {0.25f, 2, false, false});
  output.Stop(late);
  ASSERT_EQ(device.Records().size(), 3u);
  EXPECT_EQ(device.Records()[1].call, Call::CHANGE);
  // The device's ids are compared with each other and not with `late`, since the output may hand
  // out ids that differ from the device's.
  EXPECT_EQ(device.Records()[1].voice, device.Records()[0].voice);
  EXPECT_EQ(device.Records()[1].settings.volume, 0.25f);
  EXPECT_EQ(device.Records()[2].call, Call::STOP);
  EXPECT_FALSE(output.IsPlaying(late));
}

TEST_F(DeferredAudioOutputTest, TheMasterMuteCarriesOverToTheDeviceAndFollowsIt) {
  output.SetMasterMute(true);
  // The mute was set while there was no device to take it, so attaching has to pass it on.
  RecordingAudioOutput& device = AttachDevice();
  EXPECT_TRUE(device.MasterMuted());
  output.SetMasterMute(false);
  EXPECT_FALSE(device.MasterMuted());
  EXPECT_FALSE(output.MasterMuted());
}

TEST_F(DeferredAudioOutputTest, TakesOneDeviceOnce) {
  // A refused null does not use up the one attachment: the next line still succeeds.
  EXPECT_THROW(output.Attach(nullptr), std::invalid_argument);
  AttachDevice();
  EXPECT_THROW(AttachDevice(), std::logic_error);
}

TEST(DeferredAudioSinkTest, DropsSpeechUntilTheDeviceComesThenPlaysThrough) {
  DeferredAudioSink sink;
  const std::vector<std::int16_t> chunk(64, 1000);
  sink.Play(1, chunk, 16000, 1.0f);
  sink.Stop(1);
  // Shared ownership lets the test read the device's records after the sink has taken it.
  auto device = std::make_shared<RecordingAudioSink>();
  sink.Attach(device);
  EXPECT_THROW(sink.Attach(device), std::logic_error);
  sink.Play(2, chunk, 16000, 0.5f);
  sink.Stop(2);
  // Utterance 1 is lost for good, neither its chunk nor its stop being replayed on attachment.
  ASSERT_EQ(device->Chunks().size(), 1u);
  EXPECT_EQ(device->Chunks()[0].utterance, 2u);
  EXPECT_EQ(device->Chunks()[0].volume, 0.5f);
  EXPECT_EQ(device->Stops(), std::vector<UtteranceId>{2});
}

}  // namespace
}  // namespace platform
