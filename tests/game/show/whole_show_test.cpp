#include <gtest/gtest.h>

#include "framework/data/player_services.h"
#include "game/display/joke_display.h"
#include "game/display/joke_response_button.h"
#include "game/jokes/joke_service.h"
#include "game/meter/level_progression_controller.h"
#include "platform/tts/text_to_speech.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "show_fixture.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace Zorvik::Quillop {
namespace {

// Plays the level-1 show (four items: joke, joke, heckle, joke) by pressing the UI as a
// player would: the start control, then an answer per item, right or wrong by the pattern.
class WholeShow : public ::testing::Test {
 protected:
  platform::Scene& Scene() { return *stage.Engine().Engine().Scenes().ActiveScene(); }
  bool Press(const std::string& path) {
    auto* button = Scene().Find(path)->GetComponent<platform::Button>();
    return platform::UiInput::Click(Scene(), platform::UiInput::ScreenCenter(*button));
  }
  void Play(const std::string& pattern) {
    stage.Load();
    ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == GameState::READY; }));
    ASSERT_TRUE(Press("Canvas/Windows/Ready Window/Start Button"));
    auto* display = Scene().Find("Canvas/Display")->GetComponent<JokeDisplay>();
    for (char answer : pattern) {
      auto pressable = [&] {
        auto* b = display->button1->GetGameObject().GetComponent<platform::Button>();
        return b->interactable && b->IsActiveAndEnabled();
      };
      ASSERT_TRUE(stage.RunUntil(pressable)) << "no item to answer";
      const bool oneIsRight = display->button1->ResponseIndex() == display->currentJoke.RightResponse;
      const bool pickOne = (answer == 'R') == oneIsRight;
      ASSERT_TRUE(Press(pickOne ? "Canvas/Display/Button 1" : "Canvas/Display/Button 2"));
    }
    ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == GameState::WIN; }));
  }
  int Coins() { return ServiceContainer::Instance().GetSingleBySection<CoinService>()->Coins(); }
  float Meter() { return Scene().Find("Laugh Meter")->GetComponent<LevelProgressionController>()->Current(); }
  platform::KeyValueStore& Store() { return stage.Engine().Store(); }

  show_testing::StageFixture stage;
};

struct MeterCase {
  const char* pattern;
  float value;
  int coins;
  const char* lit;  // star markers lit on the bar, by number
};

class ShowResults : public WholeShow, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(ShowResults, TheMeterAwardsStarsAndCoins) {
  const MeterCase c = GetParam();
  Play(c.pattern);
  EXPECT_FLOAT_EQ(Meter(), c.value);
  EXPECT_EQ(Coins(), c.coins);
  std::string lit;
  for (char n : std::string("123")) {
    if (Scene().Find(std::string("Canvas/Laugh Bar/Star ") + n + "/Lit")->ActiveSelf()) lit += n;
  }
  EXPECT_EQ(lit, c.lit);
  EXPECT_EQ(Store().GetInt("LEVEL", 0), 2) << "the win advanced the level";
}

INSTANTIATE_TEST_SUITE_P(Patterns, ShowResults,
                         ::testing::Values(MeterCase{"RRRR", 1.0f, 150, "123"}, MeterCase{"WWWW", 0.5f, 50, "1"},
                                           MeterCase{"RRWW", 0.75f, 100, "12"}),
                         [](const auto& info) { return std::string(info.param.pattern); });

TEST_F(WholeShow, CursorsMoveOnlyAtTheWinAndAWrongJokeSkipsAPunchline) {
  Play("WRRR");
  // Items: joke (wrong: skips one), joke, heckle, joke → punchlines 0, [1 skipped], 2, 3; heckle 0.
  EXPECT_EQ(Store().GetInt(JokesService::JOKE_CURSOR, 99), 3);
  EXPECT_EQ(Store().GetInt(HecklesService::HECKLER_CURSOR, 99), 0);
}

TEST_F(WholeShow, StoredCursorsStayUntilTheShowIsWon) {
  stage.Load();
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == GameState::READY; }));
  ASSERT_TRUE(Press("Canvas/Windows/Ready Window/Start Button"));
  stage.Engine().Frames(60 * 10);
  EXPECT_FALSE(Store().HasKey(JokesService::JOKE_CURSOR));
  EXPECT_FALSE(Store().HasKey(HecklesService::HECKLER_CURSOR));
}

TEST_F(WholeShow, MutedShowsSpeakNothingAndRunTheSame) {
  Store().SetInt(UserConfigService::MuteKey, 1);
  Play("RRRR");
  EXPECT_EQ(Coins(), 150);
  EXPECT_FALSE(stage.Engine().Engine().Speech().IsSpeaking());
}

}  // namespace
}  // namespace Zorvik::Quillop
