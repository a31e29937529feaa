#include <gtest/gtest.h>

#include "framework/data/player_services.h"
#include "game/crowd/crowd_person.h"
#include "game/show/joke_level_manager.h"
#include "game/show/show_pause.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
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
  const char* headline;  // the win window's line for the stars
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
  for (const char* headline : {"One Star", "Two Stars", "Three Stars"}) {
    EXPECT_EQ(Scene().Find(std::string("Canvas/Windows/Win Window/Banner/") + headline)->ActiveSelf(),
              std::string(headline) == c.headline)
        << headline;
  }
  EXPECT_EQ(Store().GetInt("LEVEL", 0), 2) << "the win advanced the level";
}

INSTANTIATE_TEST_SUITE_P(Patterns, ShowResults,
                         ::testing::Values(MeterCase{"RRRR", 1.0f, 150, "123", "Three Stars"},
                                           MeterCase{"WWWW", 0.5f, 50, "1", "One Star"},
                                           MeterCase{"RRWW", 0.75f, 100, "12", "Two Stars"}),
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

// The quickest player picks the moment the buttons take a press, long before the set-up
// has been said; the next item still comes only when the answer has been heard, so no line
// is left waiting behind another when a new item is dealt.
TEST_F(WholeShow, EachItemIsDealtOnlyWhenTheAnswerBeforeItHasBeenHeard) {
  stage.Load();
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == GameState::READY; }));
  ASSERT_TRUE(Press("Canvas/Windows/Ready Window/Start Button"));
  auto* display = Scene().Find("Canvas/Display")->GetComponent<JokeDisplay>();
  platform::TextToSpeech& speech = stage.Engine().Engine().Speech();
  std::string shown;
  bool wasSpeaking = false;
  int deals = 0;
  for (int frame = 0; frame < 60 * 120 && stage.Game().GetGameState() != GameState::WIN; ++frame) {
    auto* b = display->button1->GetGameObject().GetComponent<platform::Button>();
    if (display->currentJoke.Ask != shown && b->IsActiveAndEnabled()) {
      shown = display->currentJoke.Ask;
      if (deals++ > 0) {
        EXPECT_FALSE(wasSpeaking) << "\"" << shown << "\" was dealt while a line was still being said";
      }
    }
    if (b->interactable && b->IsActiveAndEnabled()) {
      ASSERT_TRUE(Press("Canvas/Display/Button 1"));
    }
    wasSpeaking = speech.IsSpeaking();
    stage.Engine().Frames(1);
  }
  EXPECT_EQ(stage.Game().GetGameState(), GameState::WIN);
  EXPECT_GE(deals, 4);
}

// After a wrong pick both answers stay on screen, blocked: the right one ticked, the pick
// crossed; the next deal clears the marks and opens the buttons again.
TEST_F(WholeShow, AWrongPickShowsTheRightAnswerMarkedOnItsBlockedButton) {
  stage.Load();
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == GameState::READY; }));
  ASSERT_TRUE(Press("Canvas/Windows/Ready Window/Start Button"));
  auto* display = Scene().Find("Canvas/Display")->GetComponent<JokeDisplay>();
  auto* b1 = display->button1->GetGameObject().GetComponent<platform::Button>();
  auto* b2 = display->button2->GetGameObject().GetComponent<platform::Button>();
  ASSERT_TRUE(stage.RunUntil([&] { return b1->interactable && b1->IsActiveAndEnabled(); }));
  const bool oneIsRight = display->button1->ResponseIndex() == display->currentJoke.RightResponse;
  const std::string first = display->currentJoke.Ask;
  ASSERT_TRUE(Press(oneIsRight ? "Canvas/Display/Button 2" : "Canvas/Display/Button 1"));
  stage.Engine().Frames(2);
  auto shown = [&](const char* mark) { return Scene().Find(std::string("Canvas/Display/Marks/") + mark)->ActiveSelf(); };
  EXPECT_EQ(shown("Tick 1"), oneIsRight);
  EXPECT_EQ(shown("Tick 2"), !oneIsRight);
  EXPECT_EQ(shown("Cross 1"), !oneIsRight);
  EXPECT_EQ(shown("Cross 2"), oneIsRight);
  EXPECT_TRUE(b1->IsActiveAndEnabled() && b2->IsActiveAndEnabled()) << "both answers stay on screen";
  EXPECT_FALSE(b1->interactable || b2->interactable) << "blocked";
  EXPECT_TRUE(Scene().Find("Canvas/Display/Wrong Answer")->ActiveSelf());

  ASSERT_TRUE(stage.RunUntil([&] { return display->currentJoke.Ask != first; }));
  for (const char* mark : {"Tick 1", "Tick 2", "Cross 1", "Cross 2"}) EXPECT_FALSE(shown(mark)) << mark;
  EXPECT_TRUE(b1->interactable && b2->interactable);
}

// A pause holds what runs on real time: the wait for the answer to be heard and the pause
// after it. Paused right after a pick, the next item does not come however long the pause
// lasts, and comes as it would have once the show goes on.
TEST_F(WholeShow, APauseHoldsTheWaitForTheAnswerAndTheDelayAfterIt) {
  stage.Load();
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == GameState::READY; }));
  ASSERT_TRUE(Press("Canvas/Windows/Ready Window/Start Button"));
  auto* display = Scene().Find("Canvas/Display")->GetComponent<JokeDisplay>();
  auto* pause = Scene().Find("Pause")->GetComponent<ShowPause>();
  auto* b1 = display->button1->GetGameObject().GetComponent<platform::Button>();
  ASSERT_TRUE(stage.RunUntil([&] { return b1->interactable && b1->IsActiveAndEnabled(); }));
  const std::string first = display->currentJoke.Ask;
  ASSERT_TRUE(Press("Canvas/Display/Button 1"));
  pause->Pause();
  ASSERT_TRUE(pause->IsPaused());
  stage.Engine().Frames(60 * 30);
  EXPECT_EQ(display->currentJoke.Ask, first) << "the next item came while paused";
  EXPECT_FALSE(stage.Engine().Engine().Speech().IsSpeaking()) << "the lines were said meanwhile";
  pause->Resume();
  EXPECT_EQ(stage.Engine().Engine().GetClock().TimeScale(), 1.0f);
  int frames = 0;
  ASSERT_TRUE(stage.RunUntil([&] { return ++frames, display->currentJoke.Ask != first; }));
  EXPECT_NEAR(frames / 60.0, 2.0, 0.1) << "the delay after the answer runs in full after the pause";
}

// The heckler is told to stand and cheer as the taunt is dealt; the crowd's reset after the
// deal leaves it standing.
TEST_F(WholeShow, TheHecklerStandsCheeringWhileHeckling) {
  stage.Load();
  ASSERT_TRUE(stage.RunUntil([&] { return stage.Game().GetGameState() == GameState::READY; }));
  ASSERT_TRUE(Press("Canvas/Windows/Ready Window/Start Button"));
  auto* display = Scene().Find("Canvas/Display")->GetComponent<JokeDisplay>();
  CrowdPerson* heckler = Scene().Find("Director")->GetComponent<JokeLevelManager>()->heckler;
  ASSERT_NE(heckler, nullptr);
  auto* taunt = Scene().Find("Canvas/Display/Heckler Question");
  auto pressable = [&] {
    auto* b = display->button1->GetGameObject().GetComponent<platform::Button>();
    return b->interactable && b->IsActiveAndEnabled();
  };
  while (!taunt->ActiveSelf()) {
    ASSERT_TRUE(stage.RunUntil(pressable)) << "no heckle was dealt";
    if (taunt->ActiveSelf()) break;
    ASSERT_TRUE(Press("Canvas/Display/Button 1"));
  }
  stage.Engine().Frames(30);
  EXPECT_EQ(heckler->animator->CurrentState()->name, "Standing Cheering");
  const std::string idle = Scene().Find("Audience/Person 01")->GetComponent<CrowdPerson>() == heckler
                               ? Scene().Find("Audience/Person 03")->GetComponent<CrowdPerson>()->animator->CurrentState()->name
                               : Scene().Find("Audience/Person 01")->GetComponent<CrowdPerson>()->animator->CurrentState()->name;
  EXPECT_EQ(idle.rfind("Idle", 0), 0u) << "the rest of the crowd is back to idle, not " << idle;
}

// On the win the comedian turns to the camera, and stays turned while the idle sway goes on.
TEST_F(WholeShow, TheComedianStillFacesTheCameraTwoSecondsAfterTheWin) {
  Play("RRRR");
  stage.Engine().Frames(120);
  const platform::Transform& comedian = Scene().Find("Stage/Comedian")->GetTransform();
  platform::Vec3 toCamera = platform::Camera::Main()->GetTransform().Position() - comedian.Position();
  toCamera.y = 0;
  const platform::Vec3 facing = comedian.Rotation() * platform::Vec3::Forward();
  const float cosine = platform::Dot(platform::Vec3{facing.x, 0, facing.z}, toCamera) /
                       (platform::Length(platform::Vec3{facing.x, 0, facing.z}) * platform::Length(toCamera));
  EXPECT_GT(cosine, 0.98f) << "the comedian turned back to the audience";
}

}  // namespace
}  // namespace Zorvik::Quillop
