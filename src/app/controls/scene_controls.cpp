#include "app/controls/scene_controls.h"

#include "framework/flow/game_state_manager.h"
#include "framework/flow/game_window.h"
#include "game/display/joke_display.h"
#include "game/display/joke_response_button.h"
#include "game/show/show_pause.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_queries.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"

namespace quillop::app {

namespace {

bool Pressable(const platform::Button* button) {
  return button && button->interactable && button->IsActiveAndEnabled();
}

// Pressable only where every object above is active, so this list in tree order answers as a
// walk that skips inactive subtrees would.
void CollectButtonsIn(const platform::GameObject& root, std::vector<platform::Ref<platform::Button>>& buttons) {
  if (auto* button = root.GetComponent<platform::Button>()) buttons.emplace_back(button);
  for (const auto& child : root.Children()) CollectButtonsIn(*child, buttons);
}

platform::Button* ButtonOf(const Zorvik::Quillop::JokeResponseButton* answer) {
  return answer ? answer->GetGameObject().GetComponent<platform::Button>() : nullptr;
}

}  // namespace

bool SceneControls::Look(const platform::Scene& scene) {
  // A new scene (the level reloaded) may sit at the old one's address: its serial tells.
  if (serial_ == scene.Serial()) {
    if (scene.StructureVersion() != structure_) CollectButtons(scene);
    return false;
  }
  serial_ = scene.Serial();
  scene_ = &scene;
  manager_ = scene.FindObjectOfType<Zorvik::GameStateManager>();
  display_ = scene.FindObjectOfType<Zorvik::Quillop::JokeDisplay>(true);
  pause_ = scene.FindObjectOfType<Zorvik::Quillop::ShowPause>();
  CollectButtons(scene);
  return true;
}

void SceneControls::CollectButtons(const platform::Scene& scene) {
  structure_ = scene.StructureVersion();
  windows_.clear();
  for (const Zorvik::GameWindow* window : scene.FindObjectsOfType<Zorvik::GameWindow>(true)) {
    WindowButtons& entry = windows_.emplace_back();
    entry.window = window;
    CollectButtonsIn(window->GetGameObject(), entry.buttons);
  }
  const auto* display = display_.Get();
  answers_[0] = display ? ButtonOf(display->button1) : nullptr;
  answers_[1] = display ? ButtonOf(display->button2) : nullptr;
}

bool SceneControls::QuitRequested() const {
  const Zorvik::Quillop::ShowPause* pause = pause_.Get();
  return pause && pause->QuitRequested();
}

Zorvik::GameState SceneControls::State() const {
  const Zorvik::GameStateManager* manager = manager_.Get();
  return manager ? manager->GetGameState() : Zorvik::GameState::LOADING;
}

platform::Button* SceneControls::WindowControl() const {
  const Zorvik::GameState state = State();
  for (const WindowButtons& entry : windows_) {
    const Zorvik::GameWindow* window = entry.window.Get();
    if (!window || window->StateTarget() != state) continue;
    for (const auto& ref : entry.buttons) {
      if (platform::Button* button = ref.Get(); Pressable(button)) return button;
    }
  }
  return nullptr;
}

platform::Button* SceneControls::Answer(int which) const {
  const auto* display = display_.Get();
  if (!display || (which != 1 && which != 2)) return nullptr;
  platform::Button* one = answers_[0].Get();
  platform::Button* two = answers_[1].Get();
  if (!Pressable(one) || !Pressable(two)) return nullptr;
  return which == 1 ? one : two;
}

int SceneControls::RightAnswer() const {
  const auto* display = display_.Get();
  if (!Answer(1)) return 0;
  return display->button1->ResponseIndex() == display->currentJoke.RightResponse ? 1 : 2;
}

bool PressButton(const platform::Scene& scene, const platform::Button& button) {
  return platform::UiInput::Click(scene, platform::UiInput::ScreenCenter(button));
}

}  // namespace quillop::app
