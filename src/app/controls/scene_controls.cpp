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

platform::Button* FirstPressableIn(const platform::GameObject& root) {
  return platform::FindActiveComponent<platform::Button>(root, [](const platform::Button& b) { return b.interactable; });
}

platform::Button* ButtonOf(const Zorvik::Quillop::JokeResponseButton* answer) {
  if (!answer) return nullptr;
  auto* button = answer->GetGameObject().GetComponent<platform::Button>();
  return Pressable(button) ? button : nullptr;
}

}  // namespace

bool SceneControls::Look(const platform::Scene& scene) {
  // A new scene (the level reloaded) may sit at the old one's address: its serial tells.
  if (serial_ == scene.Serial()) return false;
  serial_ = scene.Serial();
  scene_ = &scene;
  manager_ = scene.FindObjectOfType<Zorvik::GameStateManager>();
  display_ = scene.FindObjectOfType<Zorvik::Quillop::JokeDisplay>(true);
  pause_ = scene.FindObjectOfType<Zorvik::Quillop::ShowPause>();
  windows_.clear();
  for (const Zorvik::GameWindow* window : scene.FindObjectsOfType<Zorvik::GameWindow>(true)) {
    windows_.emplace_back(window);
  }
  return true;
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
  for (const auto& ref : windows_) {
    const Zorvik::GameWindow* window = ref.Get();
    if (window && window->StateTarget() == state) {
      if (platform::Button* button = FirstPressableIn(window->GetGameObject())) return button;
    }
  }
  return nullptr;
}

platform::Button* SceneControls::Answer(int which) const {
  const auto* display = display_.Get();
  if (!display || (which != 1 && which != 2)) return nullptr;
  platform::Button* one = ButtonOf(display->button1);
  platform::Button* two = ButtonOf(display->button2);
  if (!one || !two) return nullptr;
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
