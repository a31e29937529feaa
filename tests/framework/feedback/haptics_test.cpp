/*
 * Follows haptic requests from scene actions and button listeners through the manager's service
 * down to the device log, where the tests read them back. A request made while haptics are off is
 * still logged, but marked as not felt, so silence and a missing call can be told apart. The
 * on/off setting lives in the key-value store and is applied to the device when the service is
 * made, which is why a test that wants another starting value writes it before loading the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/feedback/haptic_actions.h"
#include "framework/feedback/haptics_manager.h"
#include "framework/feedback/register_feedback.h"
#include "platform/audio/register_audio.h"
#include "platform/data/register_platform.h"
#include "platform/ui/widgets.h"
#include "support/test_engine.h"
#include "platform/haptics/haptics_library.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

// The sound tests register the same set, because the feedback types cover both the haptic and the
// sound components.
void RegisterHapticsTypes(platform::TypeRegistry& r) {
  platform::RegisterPlatformTypes(r);
  platform::RegisterAudioTypes(r);
  RegisterFeedbackTypes(r);
}

// The button's listeners run in the order written: two impacts first, then the switch-off, so both
// impacts are still felt. The integer argument 3 reaches the action as SUCCESS.
constexpr const char* kHapticsScene = R"({"name": "h", "objects": [
  {"name": "Haptics", "components": [{"type": "Zorvik.HapticsManager"}]},
  {"name": "Fail", "components": [{"type": "Zorvik.HapticAction", "fields": {"type": "FAIL"}},
                                  {"type": "Zorvik.SetHapticsActiveAction"}]},
  {"name": "Button", "components": [{"type": "Button", "fields": {"onClick": [
    {"target": "Fail", "component": "Zorvik.HapticAction", "method": "ExecuteType", "arg": "HEAVY"},
    {"target": "Fail", "component": "Zorvik.HapticAction", "method": "ExecuteInt", "arg": 3},
    {"target": "Fail", "component": "Zorvik.SetHapticsActiveAction", "method": "Execute", "arg": false}]}}]}]})";

// Has an action but no HapticsManager, so nothing in this scene makes the haptics service.
constexpr const char* kBareScene = R"({"name": "h", "objects": [
  {"name": "Fail", "components": [{"type": "Zorvik.HapticAction", "fields": {"type": "FAIL"}}]}]})";

class HapticsTest : public ::testing::Test {
 protected:
  // Not part of SetUp, so that a test can first change the store or choose the bare scene.
  // Action() needs a loaded scene.
  void Load(const char* json = kHapticsScene) {
    scene = &engine.LoadScene("h", json);
    engine.Frames(1);
  }
  HapticAction& Action() { return *scene->Find("Fail")->GetComponent<HapticAction>(); }
  const std::vector<nlohmann::ordered_json>& Records() { return engine.Engine().Haptics().Log().Records(); }
  // The patterns played since `from`, with whether each was felt.
  std::vector<std::string> PlayedSince(std::size_t from) {
    std::vector<std::string> played;
    for (std::size_t i = from; i < Records().size(); ++i) {
      const auto& r = Records()[i];
      if (r["call"] == "Play") played.push_back(r["pattern"].get<std::string>() + (r["felt"] ? "" : " (off)"));
    }
    return played;
  }

  testing_support::TestEngine engine{RegisterHapticsTypes};
  platform::Scene* scene = nullptr;
};

TEST_F(HapticsTest, EachKindPlaysItsPatternAndOthersNothing) {
  Load();
  // The cases go through the three forms of Execute (a kind, an integer, no argument) and the
  // named methods. An integer is taken as the enum's value, so 2 plays the heavy impact, while -1
  // and 5 lie outside the range and must play nothing rather than fall back to some pattern.
  const struct {
    const char* what;
    std::function<void(HapticAction&)> play;
    std::vector<std::string> patterns;
  } cases[] = {
      {"LIGHT", [](HapticAction& a) { a.Execute(HapticType::LIGHT); }, {"LIGHT_IMPACT"}},
      {"MEDIUM", [](HapticAction& a) { a.Execute(HapticType::MEDIUM); }, {"MEDIUM_IMPACT"}},
      {"HEAVY", [](HapticAction& a) { a.Execute(HapticType::HEAVY); }, {"HEAVY_IMPACT"}},
      {"SUCCESS", [](HapticAction& a) { a.Execute(HapticType::SUCCESS); }, {"SUCCESS"}},
      {"FAIL", [](HapticAction& a) { a.Execute(HapticType::FAIL); }, {"FAILURE"}},
      {"outside the five", [](HapticAction& a) { a.Execute(static_cast<HapticType>(5)); }, {}},
      {"ExecuteLight", [](HapticAction& a) { a.ExecuteLight(); }, {"LIGHT_IMPACT"}},
      {"ExecuteMedium", [](HapticAction& a) { a.ExecuteMedium(); }, {"MEDIUM_IMPACT"}},
      {"ExecuteHeavy", [](HapticAction& a) { a.ExecuteHeavy(); }, {"HEAVY_IMPACT"}},
      {"ExecuteSuccess", [](HapticAction& a) { a.ExecuteSuccess(); }, {"SUCCESS"}},
      {"ExecuteFailure", [](HapticAction& a) { a.ExecuteFailure(); }, {"FAILURE"}},
      {"own type from the scene data", [](HapticAction& a) { a.Execute(); }, {"FAILURE"}},
      {"integer 2", [](HapticAction& a) { a.Execute(2); }, {"HEAVY_IMPACT"}},
      {"integer -1", [](HapticAction& a) { a.Execute(-1); }, {}},
      {"integer 5", [](HapticAction& a) { a.Execute(5); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t from = Records().size();
    c.play(Action());
    EXPECT_EQ(PlayedSince(from), c.patterns);
  }
  auto& manager = *scene->Find("Haptics")->GetComponent<HapticsManager>();
  // The manager and the container must share one service object; with two, a setting changed
  // through one would not reach the other.
  EXPECT_EQ(&manager.Haptics(), ServiceContainer::Instance().GetSingle<Haptics>().get());
  const std::size_t from = Records().size();
  manager.Heavy();
  manager.Medium();
  manager.Light();
  manager.Success();
  manager.Failure();
  EXPECT_EQ(PlayedSince(from), (std::vector<std::string>{"HEAVY_IMPACT", "MEDIUM_IMPACT", "LIGHT_IMPACT",
                                                         "SUCCESS", "FAILURE"}));
}

TEST_F(HapticsTest, OnAFirstStartHapticsAreOnAndSwitchingOffIsStoredAndSilences) {
  Load();
  ASSERT_FALSE(Records().empty());
  // Being the very first record matters: no pattern can reach the device before the setting does.
  EXPECT_EQ(Records()[0], (nlohmann::ordered_json{{"call", "SetHapticsActive"}, {"active", true}}))
      << "the stored setting is applied when the service is made";
  // The fallback of -1 tells a key that was never written from a stored 0, so this proves that the
  // first start writes the default.
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::HapticsKey, -1), 1);

  // A settings button: a heavy and a success impact, then haptics off.
  const std::size_t from = Records().size();
  scene->Find("Button")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(PlayedSince(from), (std::vector<std::string>{"HEAVY_IMPACT", "SUCCESS"}));
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::HapticsKey, -1), 0);
  // Switching off has to change both the stored value and the running device, otherwise haptics
  // would go on until the next start.
  EXPECT_FALSE(engine.Engine().Haptics().HapticsActive());
  const std::size_t off = Records().size();
  Action().ExecuteSuccess();
  EXPECT_EQ(PlayedSince(off), (std::vector<std::string>{"SUCCESS (off)"}));

  scene->Find("Fail")->GetComponent<SetHapticsActiveAction>()->Execute(true);
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::HapticsKey, -1), 1);
  EXPECT_TRUE(engine.Engine().Haptics().HapticsActive());
}

TEST_F(HapticsTest, AStoredOffSettingSwitchesTheDeviceOffFromTheStart) {
  // Must come before Load, since the service reads the setting when it is made.
  engine.Store().SetInt(UserConfigService::HapticsKey, 0);
  Load();
  EXPECT_EQ(Records()[0], (nlohmann::ordered_json{{"call", "SetHapticsActive"}, {"active", false}}));
  EXPECT_FALSE(engine.Engine().Haptics().HapticsActive());
  EXPECT_EQ(engine.Store().GetInt(UserConfigService::HapticsKey, -1), 0);
  const std::size_t from = Records().size();
  Action().Execute();
  EXPECT_EQ(PlayedSince(from), (std::vector<std::string>{"FAILURE (off)"}));
  // The pattern was logged, but the count of felt ones stays at zero.
  EXPECT_EQ(engine.Engine().Haptics().FeltCount(), 0);
}

TEST_F(HapticsTest, WithoutAHapticsManagerInTheSceneAnActionDoesNothing) {
  Load(kBareScene);
  Action().ExecuteSuccess();
  Action().Execute();
  Action().Execute(HapticType::HEAVY);
  // Even the opening SetHapticsActive record is absent, which it would not be if an action had
  // made the service on demand.
  EXPECT_TRUE(Records().empty()) << "not even the service was made";
}

}  // namespace
}  // namespace Zorvik
