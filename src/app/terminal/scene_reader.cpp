/*
 * Turns the live scene into the plain values of a ShowSnapshot. Read first refreshes the cached
 * parts and the controls, then fills the snapshot in steps: HUD texts, meter, display and window.
 * What is showing is decided anew at each read, while the parts themselves are searched for only
 * when the scene's serial changes. Strings and the list of window texts are overwritten in place,
 * so the caller should pass the same snapshots again to keep their storage.
 */
#include "app/terminal/scene_reader.h"

#include "app/controls/scene_controls.h"
#include "app/terminal/show_snapshot.h"
#include "framework/economy/hud_views.h"
#include "framework/flow/game_window.h"
#include "game/display/joke_display.h"
#include "game/display/joke_response_button.h"
#include "game/display/speech_bubbles.h"
#include "game/meter/laugh_bar.h"
#include "game/meter/level_progression_controller.h"
#include "game/show/show_pause.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace quillop::app {

namespace {

const platform::Text* Shown(const platform::Text* text) {
  return text && text->IsActiveAndEnabled() ? text : nullptr;
}

// A missing text empties the string, so nothing from an earlier frame stays in a reused snapshot.
void Copy(std::string& into, const platform::Text* text) {
  if (text) {
    into.assign(text->text);
  } else {
    into.clear();
  }
}

// A bubble's text while the bubble shows and says something.
template <class Bubble>
const platform::Text* BubbleText(const Bubble* bubble) {
  if (!bubble || !bubble->GetGameObject().ActiveInHierarchy()) return nullptr;
  const platform::Text* text = Shown(bubble->speechText);
  return text && !text->text.empty() ? text : nullptr;
}

// A star marker is lit when its child (the lit picture) is showing.
bool Lit(const platform::RectTransform* marker) {
  if (!marker) return false;
  for (const auto& child : marker->GetGameObject().Children()) {
    if (child->ActiveInHierarchy()) return true;
  }
  return false;
}

// A control's words, its labels in scene order one space apart ("Claim 150"); its pictures
// say nothing here.
void AppendLabel(const platform::GameObject& object, std::string& into) {
  // An inactive object ends the walk here, which leaves out its children as well.
  if (!object.ActiveInHierarchy()) return;
  if (const platform::Text* text = Shown(object.GetComponent<platform::Text>()); text && !text->text.empty()) {
    if (!into.empty()) into += ' ';
    into += text->text;
  }
  for (const auto& child : object.Children()) AppendLabel(*child, into);
}

// Places a value on the slider's range: with a range of 0 to 200, 50 gives 0.25. The result is not
// clamped, so 250 gives 1.25, and an empty or reversed range gives 0 instead of dividing by it.
float Share(const platform::Slider& slider, float value) {
  const float range = slider.maxValue - slider.minValue;
  return range > 0 ? (value - slider.minValue) / range : 0.0f;
}

}  // namespace

void SceneReader::Look(const platform::Scene& scene) {
  // The searches below run once per serial. The results are kept as Refs, and each use tests Get()
  // for null before reading through it.
  if (serial_ == scene.Serial()) return;
  serial_ = scene.Serial();
  level_ = scene.FindObjectOfType<Zorvik::LevelDisplayerView>(true);
  bank_ = scene.FindObjectOfType<Zorvik::CurrencyDisplayView>(true);
  laughBar_ = scene.FindObjectOfType<Zorvik::Quillop::LaughBar>(true);
  windows_.clear();
  for (const Zorvik::GameWindow* window : scene.FindObjectsOfType<Zorvik::GameWindow>(true)) windows_.emplace_back(window);
}

void SceneReader::Read(const platform::Scene& scene, SceneControls& controls, ShowSnapshot& show) {
  Look(scene);
  // Has to come before ReadDisplay and ReadWindow, which take the display, the answers, the
  // window's control and the state from controls.
  controls.Look(scene);
  const auto* level = level_.Get();
  Copy(show.level, level ? Shown(level->textRenderer) : nullptr);
  const auto* bank = bank_.Get();
  Copy(show.coins, bank && bank->GetGameObject().ActiveInHierarchy() ? Shown(bank->textCurrency) : nullptr);
  ReadMeter(show);
  ReadDisplay(controls, show);
  ReadWindow(controls, show);
}

void SceneReader::ReadMeter(ShowSnapshot& show) const {
  const auto* bar = laughBar_.Get();
  show.hasMeter = bar && bar->slider && bar->GetGameObject().ActiveInHierarchy();
  // The other meter fields keep their old values here, so they mean something only while hasMeter
  // is true.
  if (!show.hasMeter) return;
  const platform::Slider& slider = *bar->slider;
  show.meter = slider.NormalizedValue();
  if (const auto* meter = bar->levelProgressionController) {
    // The thresholds are put on the same 0 to 1 scale as the fill, so the layout can place both on
    // one bar.
    show.starMarks = {Share(slider, meter->PercentageOneStar()), Share(slider, meter->PercentageTwoStars()),
                      Share(slider, meter->PercentageThreeStars())};
  }
  show.starsLit = int{Lit(bar->onStar)} + int{Lit(bar->twoStars)} + int{Lit(bar->threeStars)};
}

void SceneReader::ReadDisplay(const SceneControls& controls, ShowSnapshot& show) const {
  const Zorvik::Quillop::JokeDisplay* display = controls.Display();
  const platform::Text* line = nullptr;
  const char* speaker = "";
  const platform::Text* right = nullptr;
  const platform::Text* wrong = nullptr;
  if (display && display->GetGameObject().ActiveInHierarchy()) {
    // The heckler's bubble is tried first, so it wins when both question bubbles have text. The
    // assignment inside the condition keeps the text found for the copy below.
    if ((line = BubbleText(display->hecklerQuestionSpeechBubble))) {
      speaker = "Heckler";
    } else if ((line = BubbleText(display->questionSpeechBubble))) {
      speaker = "Comedian";
    }
    right = BubbleText(display->correctResponse);
    wrong = BubbleText(display->wrongResponse);
  }
  Copy(show.line, line);
  show.speaker.assign(line ? speaker : "");
  // The correct response wins if both bubbles have text, and replyRight follows the same choice.
  Copy(show.reply, right ? right : wrong);
  show.replyRight = right != nullptr;
  // This one test guards both answers: the two lines below go through display and its buttons
  // without checking them, so they run only when Answer(1) gave something.
  show.answersOpen = controls.Answer(1) != nullptr;
  Copy(show.answer1, show.answersOpen ? Shown(display->button1->textButton) : nullptr);
  Copy(show.answer2, show.answersOpen ? Shown(display->button2->textButton) : nullptr);
}

void SceneReader::ReadWindow(const SceneControls& controls, ShowSnapshot& show) const {
  const platform::Button* control = controls.WindowControl();
  const platform::GameObject* controlObject = control ? &control->GetGameObject() : nullptr;
  show.hasControl = false;
  show.control.clear();
  show.paused = controls.Pause() && controls.Pause()->IsPaused();
  // Counts the texts written so far across all matching windows, so a second window's texts follow
  // the first one's.
  std::size_t count = 0;
  const Zorvik::GameState state = controls.State();
  for (const auto& ref : windows_) {
    const Zorvik::GameWindow* window = ref.Get();
    if (!window || window->StateTarget() != state || !window->GetGameObject().ActiveInHierarchy()) continue;
    CollectTexts(window->GetGameObject(), controlObject, show, count);
  }
  // Drops what a longer earlier frame left behind: with 5 old texts and 3 found now, the last 2
  // go.
  show.windowTexts.resize(count);
}

void SceneReader::CollectTexts(const platform::GameObject& object, const platform::GameObject* control,
                               ShowSnapshot& show, std::size_t& count) const {
  if (!object.ActiveInHierarchy()) return;
  // Tested before the button check below, because the control is itself a button and would be
  // skipped there. Its whole subtree goes into show.control, so its words do not appear among the
  // window's texts too.
  if (&object == control) {
    show.hasControl = true;
    AppendLabel(object, show.control);
    return;
  }
  // Other buttons (the settings toggles) have no key: their labels would only mislead.
  if (object.GetComponent<platform::Button>()) return;
  if (const platform::Text* text = Shown(object.GetComponent<platform::Text>()); text && !text->text.empty()) {
    // Assigned in place, so a frame that finds the same texts allocates nothing.
    if (count < show.windowTexts.size()) {
      show.windowTexts[count].assign(text->text);
    } else {
      show.windowTexts.emplace_back(text->text);
    }
    ++count;
  }
  // A parent's own text is stored before its children's, which gives the scene order that makes
  // the first text the title.
  for (const auto& child : object.Children()) CollectTexts(*child, control, show, count);
}

}  // namespace quillop::app
