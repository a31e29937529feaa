/*
 * Checks the sound manager from scene data to audio output: it makes one audio source per listed
 * sound, finds sounds by name and drives their sources, while a recording output logs the starts
 * and changes that result. Most tests look at both ends, the source's own state and the last
 * record, because a restart and a change to a running voice can only be told apart in the records.
 * Pitch, volume and looping stay on a sound between plays. The mute flag goes both to the sources
 * and to the store, but a freshly loaded scene starts unmuted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/feedback/register_feedback.h"
#include "framework/feedback/sound_actions.h"
#include "framework/feedback/sound_mananger.h"
#include "platform/app/debug_log.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register_audio.h"
#include "platform/backends/null/recording_audio_output.h"
#include "platform/core/errors.h"
#include "platform/data/register_platform.h"
#include "platform/ui/widgets.h"
#include "support/test_engine.h"
#include "support/wav_bytes.h"
#include "platform/audio/audio_output.h"
#include "platform/data/asset_database.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

using Call = platform::RecordingAudioOutput::Call;

void RegisterSoundTypes(platform::TypeRegistry& r) {
  platform::RegisterPlatformTypes(r);
  platform::RegisterAudioTypes(r);
  RegisterFeedbackTypes(r);
}

// Two sounds named "laugh" (only the first is ever reached) and a "boo"; a button whose click
// plays "boo" and mutes, as a settings control would.
constexpr const char* kSoundScene = R"({"name": "s", "objects": [
  {"name": "Audio", "components": [{"type": "Zorvik.SoundMananger", "fields": {"sounds": [
    {"name": "laugh", "clip": "sounds/one"},
    {"name": "laugh", "clip": "sounds/two", "volume": 0.25},
    {"name": "boo", "clip": "sounds/two", "volume": 0.5, "pitch": 0.8}]}}]},
  {"name": "Actions", "components": [
    {"type": "Zorvik.PlaySoundAction", "fields": {"soundName": "laugh"}},
    {"type": "Zorvik.StopSoundAction", "fields": {"soundName": "laugh"}},
    {"type": "Zorvik.SetSoundActiveAction"}]},
  {"name": "Button", "components": [{"type": "Button", "fields": {"onClick": [
    {"target": "Audio", "component": "Zorvik.SoundMananger", "method": "PlaySound", "arg": "boo"},
    {"target": "Actions", "component": "Zorvik.SetSoundActiveAction", "method": "Execute", "arg": true}]}}]}]})";

class SoundManangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Half a second each, at 1000 Hz.
    for (const char* clip : {"one", "two"}) {
      // The clips have to exist before Load, as the scene refers to them by path. The .json entry
      // makes "sounds/one" an audio clip and names the .wav that holds its samples; 500 samples at
      // 1000 Hz last 30 frames.
      engine.Assets().Write(std::string("sounds/") + clip + ".wav", testing_support::WavBytes(1000, 1, 16, 500));
      engine.Assets().Write(std::string("sounds/") + clip + ".json",
                            std::string(R"({"type": "AudioClip", "fields": {"file": "sounds/)") + clip + R"(.wav"}})");
    }
    Load();
  }
  // Called again by a test to reload the scene; `scene` then points to the new one, and references
  // taken from the old one must not be used.
  void Load() {
    scene = &engine.LoadScene("s", kSoundScene);
    engine.Frames(1);
  }
  SoundMananger& Manager() { return *scene->Find("Audio")->GetComponent<SoundMananger>(); }
  // Index follows the scene's list: 0 and 1 are the two named "laugh", 2 is "boo".
  Sound& At(std::size_t i) { return Manager().sounds.at(i); }
  template <class T>
  T& Action() {
    return *scene->Find("Actions")->GetComponent<T>();
  }
  platform::RecordingAudioOutput& Output() {
    // Casting to a reference throws std::bad_cast if the engine runs on some other audio output,
    // so a wrong set-up fails at once.
    return dynamic_cast<platform::RecordingAudioOutput&>(engine.Engine().Audio());
  }
  // Valid only after something has been recorded, since back() on an empty vector is undefined.
  const platform::RecordingAudioOutput::Record& Last() { return Output().Records().back(); }

  testing_support::TestEngine engine{RegisterSoundTypes};
  platform::Scene* scene = nullptr;
};

TEST_F(SoundManangerTest, EachSoundGetsItsOwnQuietUnmutedSourceOnTheManagersObject) {
  const auto sources = scene->Find("Audio")->Components();
  ASSERT_EQ(sources.size(), 4u);  // the manager and three sources
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const platform::AudioSource* source = At(i).source;
    ASSERT_NE(source, nullptr);
    // Sources are added in list order behind the manager itself, so sound i owns component i + 1.
    EXPECT_EQ(source, sources[i + 1].get());
    EXPECT_EQ(source->Clip(), At(i).clip);
    EXPECT_FLOAT_EQ(source->Volume(), At(i).volume);
    EXPECT_FLOAT_EQ(source->Pitch(), At(i).pitch);
    EXPECT_FALSE(source->Loop());
    EXPECT_FALSE(source->Mute());
    EXPECT_FALSE(source->IsPlaying());
  }
  EXPECT_FLOAT_EQ(At(2).pitch, 0.8f);
  // Making and setting up the sources must not reach the output; a record appears only once
  // something plays.
  EXPECT_TRUE(Output().Records().empty());
}

TEST_F(SoundManangerTest, ANameFindsTheFirstSoundOfExactlyThatName) {
  // All ways of playing share one manager and run in this order. PlayLoop leaves the sound
  // looping, which does no harm as the last case.
  const struct {
    const char* what;
    std::function<void(SoundMananger&)> call;
  } calls[] = {
      {"Play", [](SoundMananger& m) { m.Play("laugh"); }},
      {"PlaySound", [](SoundMananger& m) { m.PlaySound("laugh"); }},
      {"Play with pitch and volume", [](SoundMananger& m) { m.Play("laugh", 1.2f, 0.7f); }},
      {"PlayLoop", [](SoundMananger& m) { m.PlayLoop("laugh", 1.0f, 1.0f); }},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.what);
    c.call(Manager());
    EXPECT_TRUE(At(0).source->IsPlaying());
    EXPECT_FALSE(At(1).source->IsPlaying());
    // The two "laugh" entries use different clips, so a lookup that took the later match would
    // show "two" here.
    EXPECT_EQ(Last().clip, "one");
    Manager().Stop("laugh");
    EXPECT_FALSE(At(0).source->IsPlaying());
  }
  for (const char* name : {"Laugh", "LAUGH", "laugh ", ""}) {
    SCOPED_TRACE(name);
    // Names are compared exactly, with case and trailing spaces counting, and an unknown one
    // throws instead of being ignored.
    EXPECT_THROW(Manager().Play(name), std::out_of_range);
    EXPECT_THROW(Manager().Stop(name), std::out_of_range);
  }
  EXPECT_FALSE(At(0).source->IsPlaying());
}

TEST_F(SoundManangerTest, NewPitchAndVolumeStayForLaterPlays) {
  // Overwrites the 0.8 pitch and 0.5 volume from the scene data. The plain Play below takes no
  // values and so has to start with these.
  Manager().Play("boo", 1.5f, 0.3f);
  EXPECT_FLOAT_EQ(At(2).pitch, 1.5f);
  EXPECT_FLOAT_EQ(At(2).volume, 0.3f);
  Manager().Stop("boo");
  Manager().Play("boo");
  ASSERT_EQ(Last().call, Call::START);
  EXPECT_FLOAT_EQ(Last().settings.pitch, 1.5f);
  EXPECT_FLOAT_EQ(Last().settings.volume, 0.3f);
}

TEST_F(SoundManangerTest, PlayLoopGoesOnWithoutARestartWherePlayRestarts) {
  Sound& loop = Manager().PlayLoop("boo", 1.0f, 1.0f);
  EXPECT_EQ(&loop, &At(2));
  const auto voice = Last().voice;
  // 20 frames are a third of a second, still inside the half-second clip, so the playing time has
  // not wrapped and a restart would show as a jump back to 0.
  engine.Frames(20);
  const double time = At(2).source->Time();
  Manager().PlayLoop("boo", 1.25f, 0.4f);
  EXPECT_NEAR(At(2).source->Time(), time, 1e-9) << "not restarted";
  const auto& records = Output().Records();
  // Record 0 is the start of the voice. From there on the output may only see changes to that same
  // voice, which is how new pitch and volume reach a running loop without a gap.
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_EQ(records[i].call, Call::CHANGE);
    EXPECT_EQ(records[i].voice, voice);
  }
  EXPECT_FLOAT_EQ(Last().settings.pitch, 1.25f);
  EXPECT_FLOAT_EQ(Last().settings.volume, 0.4f);
  EXPECT_FLOAT_EQ(At(2).volume, 0.4f);

  Manager().Play("boo");
  EXPECT_EQ(Last().call, Call::START);
  // Play on a sound that is already running begins a new voice from time 0, unlike PlayLoop.
  EXPECT_NE(Last().voice, voice);
  EXPECT_NEAR(At(2).source->Time(), 0.0, 1e-9) << "restarted";
}

TEST_F(SoundManangerTest, AfterPlayLoopAndStopPlayStillLoops) {
  Manager().PlayLoop("laugh", 1.0f, 1.0f);
  Manager().Stop("laugh");
  EXPECT_FALSE(At(0).source->IsPlaying());
  // The loop flag set by PlayLoop stays on the source: Stop does not clear it and Play does not
  // reset it.
  Manager().Play("laugh");
  EXPECT_TRUE(Last().settings.loop);
  engine.Frames(120);  // four times the clip's length
  EXPECT_TRUE(At(0).source->IsPlaying());
  // A sound never looped ends after its clip.
  Manager().Play("boo", 1.0f, 1.0f);
  // One frame more than the 30 that the clip lasts at normal pitch.
  engine.Frames(31);
  EXPECT_FALSE(At(2).source->IsPlaying());
}

TEST_F(SoundManangerTest, TheMuteActionStoresTheFlagAndMutesEverySourceWhilePlaying) {
  auto config = ServiceContainer::Instance().GetSingle<UserConfigService>();
  // Kept playing during the cases, with no frames stepped, so the clip cannot end and each toggle
  // has a live voice to act on.
  Manager().Play("boo");
  const struct {
    bool active;
    int stored;
  } cases[] = {{true, 1}, {false, 0}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.active);
    Action<SetSoundActiveAction>().Execute(c.active);
    EXPECT_EQ(engine.Store().GetInt(UserConfigService::MuteKey, -1), c.stored);
    EXPECT_EQ(config->IsMuted(), c.active);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(At(i).source->Mute(), c.active);
    EXPECT_TRUE(At(2).source->IsPlaying());
    // Muting is sent as a change to the running voice, not as a stop, so the sound goes on
    // silently and is heard again from its current position when unmuted.
    EXPECT_EQ(Last().call, Call::CHANGE);
    EXPECT_EQ(Last().settings.mute, c.active);
  }
  // A muted source stays muted for later plays.
  Manager().Play("laugh");
  EXPECT_TRUE(Last().settings.mute);
  // Unmute and Mute write the store as well, so the direct calls and the action leave the same
  // flag behind.
  Manager().Unmute();
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::MuteKey, -1), 0);
  Manager().Mute();
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::MuteKey, -1), 1);
}

TEST_F(SoundManangerTest, AReloadedSceneSoundsAudiblyWhateverIsStored) {
  // Stores the flag and mutes the current sources. The reload replaces those sources, and the new
  // ones do not take the flag over, although it is still stored as 1.
  Manager().SetMuteStatus(true);
  Load();
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::MuteKey, -1), 1);
  Manager().Play("laugh");
  EXPECT_FALSE(At(0).source->Mute());
  EXPECT_FALSE(Last().settings.mute);
}

TEST_F(SoundManangerTest, ActionsAndListenerListsReachTheManager) {
  Action<PlaySoundAction>().Execute();
  EXPECT_TRUE(At(0).source->IsPlaying());
  Action<StopSoundAction>().Execute();
  EXPECT_FALSE(At(0).source->IsPlaying());

  // The listeners run in the order of the scene data: "boo" starts first and is then muted, so it
  // ends up playing but silent.
  scene->Find("Button")->GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(At(2).source->IsPlaying());
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::MuteKey, -1), 1);
  EXPECT_TRUE(At(2).source->Mute());
}

TEST(SoundActionsTest, WithoutASoundManangerInTheSceneTheActionsFail) {
  testing_support::TestEngine engine{RegisterSoundTypes};
  platform::Scene& scene = engine.LoadScene("bare", R"({"name": "bare", "objects": [{"name": "Actions",
    "components": [{"type": "Zorvik.PlaySoundAction", "fields": {"soundName": "x"}},
                   {"type": "Zorvik.StopSoundAction"}, {"type": "Zorvik.SetSoundActiveAction"}]}]})");
  engine.Frames(1);
  platform::GameObject& actions = *scene.Find("Actions");
  // These actions throw without their manager, where a haptic action quietly does nothing.
  // EXPECT_THROW also accepts types derived from std::logic_error, among them std::out_of_range.
  EXPECT_THROW(actions.GetComponent<PlaySoundAction>()->Execute(), std::logic_error);
  EXPECT_THROW(actions.GetComponent<StopSoundAction>()->Execute(), std::logic_error);
  EXPECT_THROW(actions.GetComponent<SetSoundActiveAction>()->Execute(true), std::logic_error);
  // The fallback of -1 comes back only if the key was never written, so the mute action must fail
  // before it stores anything.
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::MuteKey, -1), -1) << "nothing stored";
}

// Every way of playing a sound without a clip plays nothing, and the debug log says so
// once; the level goes on.
TEST(SoundManangerDataTest, ASoundWithoutAClipPlaysNothingAndIsToldOnce) {
  testing_support::TestEngine engine{RegisterSoundTypes};
  platform::Scene& scene = engine.LoadScene("mute", R"({"name": "mute", "objects": [{"name": "Audio",
    "components": [{"type": "Zorvik.SoundMananger", "fields": {"sounds": [{"name": "silence"}]}}]}]})");
  engine.Frames(1);
  auto& manager = *scene.Find("Audio")->GetComponent<SoundMananger>();
  // Counted after the first frame, so lines written while loading do not count towards the single
  // one expected.
  const std::size_t linesBefore = engine.Engine().Debug().Lines().size();
  manager.Play("silence");
  manager.PlaySound("silence");
  manager.Play("silence", 1.5f, 0.5f);
  manager.PlayLoop("silence", 1, 1);
  engine.Frames(2);
  // A sound without a clip still gets its source, so callers may use the pointer without a check.
  EXPECT_FALSE(manager.sounds.at(0).source->IsPlaying());
  const auto& lines = engine.Engine().Debug().Lines();
  ASSERT_EQ(lines.size(), linesBefore + 1);
  EXPECT_EQ(lines.back(), "SoundMananger on \"Audio\": sound \"silence\" has no clip; it plays nothing");
  // Scene data may not name the `source` field at all; even an explicit null makes the load fail.
  EXPECT_THROW(engine.LoadScene("authored", R"({"name": "authored", "objects": [{"name": "Audio",
    "components": [{"type": "Zorvik.SoundMananger", "fields": {"sounds": [{"name": "x", "source": null}]}}]}]})"),
               platform::DataError)
      << "the source is the manager's to make";
}

}  // namespace
}  // namespace Zorvik
