/*
 * Checks the show's parts one at a time: voice choice, joke recipes, the level director, the
 * answer display, the crowd and the laugh bar. Pure logic is called directly. The rest loads the
 * shipped stage through StageFixture, finds components by scene path and drives them by hand,
 * without playing a show. Events are watched by small recorder structs on the stack that append to
 * a list, so both the order and the number of calls can be compared. Tests of random choices
 * repeat the draw thousands of times and accept a band around the expected share.
 */
#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "framework/data/player_services.h"
#include "game/crowd/crowd_person.h"
#include "game/crowd/voice_choice.h"
#include "game/display/joke_display.h"
#include "game/display/joke_response_button.h"
#include "game/display/speech_bubbles.h"
#include "platform/animation/animator.h"
#include "game/jokes/joke_service.h"
#include "game/meter/laugh_bar.h"
#include "game/meter/level_progression_controller.h"
#include "game/show/joke_level_manager.h"
#include "game/show/joke_level_recipe.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "show_fixture.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace Zorvik::Quillop {
namespace {

using platform::Gender;
using platform::Voice;

// List order decides between equals: "kal" and "awb" are both English and male, and the earlier
// one wins. Language outranks gender, so a list with just a French female voice gives nullopt even
// when a female voice is asked for.
TEST(VoiceChoice, TakesTheFirstEnglishVoiceOfTheGenderElseTheFirstEnglishOne) {
  const std::vector<Voice> voices = {{"fr1", "fr", Gender::Female}, {"kal", "en", Gender::Male},
                                     {"slt", "en", Gender::Female}, {"awb", "en", Gender::Male}};
  EXPECT_EQ(ChooseVoice(voices, Gender::Female)->name, "slt");
  EXPECT_EQ(ChooseVoice(voices, Gender::Male)->name, "kal");
  EXPECT_EQ(ChooseVoice(voices, Gender::Unspecified)->name, "kal") << "no unspecified voice: the first en one";
  EXPECT_EQ(ChooseVoice({{"fr1", "fr", Gender::Female}}, Gender::Female), std::nullopt);
}

std::shared_ptr<JokeLevelRecipe> Recipe(int minlevel, std::vector<JokeType> kinds, bool doubleHeckler = false) {
  auto recipe = std::make_shared<JokeLevelRecipe>();
  recipe->minlevel = minlevel;
  recipe->jokeTypes = std::move(kinds);
  recipe->hasDoubleHeckler = doubleHeckler;
  return recipe;
}

// The flag adds one more heckle at the end, so three kinds become four items, and it has no effect
// when the last kind is a joke. AmountOfJokes must already count the repeat before anything is
// dealt.
TEST(JokeLevelRecipe, ARecipeEndingWithAHeckleMayRepeatItOnce) {
  using enum JokeType;
  struct Case {
    std::vector<JokeType> kinds;
    bool flag;
    std::vector<JokeType> dealt;
  };
  const Case cases[] = {{{JOKE, JOKE, HECKLE}, true, {JOKE, JOKE, HECKLE, HECKLE}},
                        {{JOKE, JOKE, HECKLE}, false, {JOKE, JOKE, HECKLE}},
                        {{HECKLE, JOKE}, true, {HECKLE, JOKE}}};
  for (const Case& c : cases) {
    auto recipe = Recipe(1, c.kinds, c.flag);
    EXPECT_EQ(recipe->AmountOfJokes(), static_cast<int>(c.dealt.size()));
    std::vector<JokeType> dealt;
    JokeType kind;
    while (recipe->TryNext(kind)) dealt.push_back(kind);
    EXPECT_EQ(dealt, c.dealt);
    // The TryNext call that ends the loop returns false and also writes INVALID, so the last real
    // kind does not linger in the variable.
    EXPECT_EQ(kind, INVALID);
  }
  // A recipe without kinds throws as soon as it is asked, rather than reporting that it has run
  // out.
  EXPECT_THROW(Recipe(1, {})->HasNext(), std::out_of_range);
}

// Results are compared by pointer, since two recipes may share a minimum level. At level 9 the
// minimums 1, 5 and 5 are reached; 5 is the highest, and fifth is listed before fifthToo, so fifth
// is expected.
TEST(JokeLevelManager, ChoosesTheRecipeOfTheHighestMinimumLevelReached) {
  show_testing::StageFixture stage;
  stage.Load();
  auto* director = stage.Engine().Engine().Scenes().ActiveScene()->Find("Director")->GetComponent<JokeLevelManager>();
  auto first = Recipe(1, {JokeType::JOKE});
  auto fifth = Recipe(5, {JokeType::JOKE});
  auto fifthToo = Recipe(5, {JokeType::HECKLE});
  auto tenth = Recipe(10, {JokeType::JOKE});
  director->jokeLevels = {tenth, fifth, first, fifthToo};
  const std::pair<int, JokeLevelRecipe*> cases[] = {{1, first.get()}, {4, first.get()}, {5, fifth.get()},
                                                    {9, fifth.get()}, {10, tenth.get()}, {99, tenth.get()}};
  for (const auto& [level, expected] : cases) {
    // The level is read from the store on each CurrentLevel call, so changing it here takes effect
    // without reloading the scene.
    stage.Engine().Store().SetInt("LEVEL", level);
    EXPECT_EQ(&director->CurrentLevel(), expected) << "level " << level;
  }
  // A stored level below every recipe (edited by hand) plays the lowest, first listed on a tie.
  auto firstToo = Recipe(1, {JokeType::HECKLE});
  director->jokeLevels = {tenth, first, firstToo};
  for (const int level : {0, -2, INT_MIN}) {
    stage.Engine().Store().SetInt("LEVEL", level);
    EXPECT_EQ(&director->CurrentLevel(), first.get()) << "level " << level;
  }
  director->jokeLevels.clear();
  EXPECT_THROW(director->CurrentLevel(), std::runtime_error) << "no recipe at all";
}

// Response 0 is the right one for this joke. About 2000 of 3000 loads should put it on button 2,
// and the tolerance accepts roughly 1910 to 2090, about three and a half standard deviations
// either way.
TEST(JokeDisplay, TheRightAnswerLandsOnTheSecondButtonTwoTimesInThree) {
  show_testing::StageFixture stage;
  platform::Scene& scene = stage.Load();
  auto* display = scene.Find("Canvas/Display")->GetComponent<JokeDisplay>();
  const Joke joke("Why?", 0, {"right", "wrong"});
  int onSecond = 0;
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) {
    display->Load(joke);
    if (display->button2->ResponseIndex() == 0) ++onSecond;
    EXPECT_NE(display->button1->ResponseIndex(), display->button2->ResponseIndex());
  }
  EXPECT_NEAR(static_cast<double>(onSecond) / kDraws, 2.0 / 3.0, 0.03);
}

// One arrangement and press: the response index wanted on button 1, which button is pressed, and
// whether that pick is right. In {1, false, true} button 1 holds the wrong response, so button 2
// holds index 0 and pressing it is right.
struct PickCase {
  int responseOnButton1;
  bool pressFirst;
  bool right;
};

TEST(JokeDisplay, APickReportsTheAnswerIndexOnceAndJudgesIt) {
  for (const PickCase c : {PickCase{0, true, true}, PickCase{1, true, false}, PickCase{1, false, true}}) {
    show_testing::StageFixture stage;
    platform::Scene& scene = stage.Load();
    auto* display = scene.Find("Canvas/Display")->GetComponent<JokeDisplay>();
    std::vector<std::string> order;
    struct Recorder {
      std::vector<std::string>* order;
      void Pick(int index, const Joke&) { order->push_back("pick " + std::to_string(index)); }
      void Right() { order->push_back("right"); }
      void Wrong() { order->push_back("wrong"); }
    } recorder{&order};
    display->OnPickAnswer.Subscribe<&Recorder::Pick>(recorder);
    display->onCorrectAnswer.AddListener<&Recorder::Right>(recorder);
    display->onWrongAnswer.AddListener<&Recorder::Wrong>(recorder);
    display->GetGameObject().SetActive(true);
    // Load deals the responses at random, so it is repeated until button 1 holds the wanted one.
    // The rarer arrangement comes up one time in three, so missing it 100 times in a row is
    // practically impossible.
    for (int attempt = 0; attempt < 100; ++attempt) {
      display->Load(Joke("Why?", 0, {"right", "wrong"}));
      if (display->button1->ResponseIndex() == c.responseOnButton1) break;
    }
    JokeResponseButton* pressed = c.pressFirst ? display->button1 : display->button2;
    // Read before the click, so the expected index does not depend on what the pick does to the
    // button.
    const int index = pressed->ResponseIndex();
    auto* button = pressed->GetGameObject().GetComponent<platform::Button>();
    EXPECT_TRUE(platform::UiInput::Click(scene, platform::UiInput::ScreenCenter(*button)));
    EXPECT_FALSE(platform::UiInput::Click(scene, platform::UiInput::ScreenCenter(*button))) << "blocked until the next item";
    auto* other = (c.pressFirst ? display->button2 : display->button1)->GetGameObject().GetComponent<platform::Button>();
    EXPECT_FALSE(platform::UiInput::Click(scene, platform::UiInput::ScreenCenter(*other)));
    // Exactly two entries prove that the blocked clicks raised nothing, and that the pick is
    // reported before its verdict.
    EXPECT_EQ(order, (std::vector<std::string>{"pick " + std::to_string(index), c.right ? "right" : "wrong"}));
    ResponseSpeechBubble* shown = c.right ? display->correctResponse : display->wrongResponse;
    EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
    EXPECT_FALSE(display->questionSpeechBubble->GetGameObject().ActiveSelf());
  }
}

// "Laughing" is listed twice but counts once, so "Laughing Hard" is due in half of the calls. A
// draw over the three raw entries would give about 667 of 2000, well outside the accepted 900 to
// 1100. The animator's state is read straight after each call, with no frame in between.
TEST(CrowdPerson, AnimationCallsChooseAmongDistinctNamesEvenly) {
  show_testing::StageFixture stage;
  platform::Scene& scene = stage.Load();
  auto* person = scene.Find("Audience/Person 01")->GetComponent<CrowdPerson>();
  person->laugh = {"Laughing", "Laughing", "Laughing Hard"};
  int hard = 0;
  for (int i = 0; i < 2000; ++i) {
    person->Laugh();
    if (person->animator->CurrentState()->name == "Laughing Hard") ++hard;
  }
  EXPECT_NEAR(hard / 2000.0, 0.5, 0.05);
  person->booing.clear();
  EXPECT_THROW(person->Booing(), std::out_of_range);
}

// ChooseVoice can fall back to a voice of another gender, so this holds only while the engine
// offers an English voice for each gender found in the audience.
TEST(CrowdPerson, EachGetsAVoiceOfItsGender) {
  show_testing::StageFixture stage;
  platform::Scene& scene = stage.Load();
  stage.Engine().Frames(2);
  for (CrowdPerson* person : scene.FindObjectsOfType<CrowdPerson>()) {
    ASSERT_TRUE(person->voice) << person->GetGameObject().Name();
    EXPECT_EQ(person->voice->gender, person->gender);
  }
}

}  // namespace
}  // namespace Zorvik::Quillop

namespace Zorvik::Quillop {
namespace {

// Raising the meter's change event by hand drives the bar without a show. The jump to 0.8 must
// fire both lists it passes, lowest first, and the repeated 1.0 must not fire the third list
// again.
TEST(LaughBar, EachStarListFiresOnceInOrderAsTheValuePassesItsThreshold) {
  show_testing::StageFixture stage;
  platform::Scene& scene = stage.Load();
  auto* bar = scene.Find("Canvas/Laugh Bar")->GetComponent<LaughBar>();
  std::vector<std::string> fired;
  struct Recorder {
    std::vector<std::string>* fired;
    void One() { fired->push_back("one"); }
    void Two() { fired->push_back("two"); }
    void Three() { fired->push_back("three"); }
  } recorder{&fired};
  bar->onArchiveOneStar.AddListener<&Recorder::One>(recorder);
  bar->onArchiveTwoStars.AddListener<&Recorder::Two>(recorder);
  bar->onArchiveThreeStars.AddListener<&Recorder::Three>(recorder);
  auto* meter = scene.Find("Laugh Meter")->GetComponent<LevelProgressionController>();
  meter->OnChangeValue.Raise(0.8f);  // passes two thresholds at once
  EXPECT_EQ(fired, (std::vector<std::string>{"one", "two"}));
  meter->OnChangeValue.Raise(0.9f);
  meter->OnChangeValue.Raise(1.0f);
  meter->OnChangeValue.Raise(1.0f);
  EXPECT_EQ(fired, (std::vector<std::string>{"one", "two", "three"}));
  // The bar animates towards the value rather than jumping.
  auto* slider = scene.Find("Canvas/Laugh Bar")->GetComponent<platform::Slider>();
  // No frame has run since the events, so the slider must still be short of the target; 40 frames
  // later it must have arrived, not merely come close.
  EXPECT_LT(slider->Value(), 1.0f);
  stage.Engine().Frames(40);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

}  // namespace
}  // namespace Zorvik::Quillop
