#include "app/bot/bot.h"

#include <algorithm>
#include <stdexcept>

#include "framework/flow/game_state_manager.h"
#include "framework/flow/game_window.h"
#include "game/display/joke_display.h"
#include "game/display/joke_response_button.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"

namespace quillop::app {

namespace {

bool Pressable(const platform::Button* button) {
  return button && button->interactable && button->IsActiveAndEnabled();
}

platform::Button* FirstPressableIn(const platform::GameObject& root) {
  if (!root.ActiveInHierarchy()) return nullptr;
  if (auto* button = root.GetComponent<platform::Button>(); Pressable(button)) return button;
  for (const auto& child : root.Children()) {
    if (platform::Button* found = FirstPressableIn(*child)) return found;
  }
  return nullptr;
}

}  // namespace

Bot::Bot(const std::string& strategy, std::uint64_t seed) : random_(seed ^ 0x5bd1e995u) {
  if (strategy == "right") {
    pattern_ = "R";
  } else if (strategy == "wrong") {
    pattern_ = "W";
  } else if (strategy != "random") {
    if (strategy.empty() || !std::all_of(strategy.begin(), strategy.end(), [](char c) { return c == 'R' || c == 'W'; })) {
      throw std::invalid_argument("--bot takes right, wrong, random or a pattern of R and W, got \"" + strategy + "\"");
    }
    pattern_ = strategy;
  }
}

bool Bot::NextAnswerIsRight() {
  if (pattern_.empty()) return random_.Range(0, 2) == 0;
  return pattern_[answers_++ % pattern_.size()] == 'R';
}

void Bot::Look(const platform::Scene& scene) {
  // A new scene (the level reloaded) may sit at the old one's address: the manager's life
  // tells them apart.
  if (view_.scene == &scene && view_.manager) return;
  view_ = View{};
  view_.scene = &scene;
  view_.manager = scene.FindObjectOfType<Zorvik::GameStateManager>();
  view_.display = scene.FindObjectOfType<Zorvik::Quillop::JokeDisplay>(true);
  for (const Zorvik::GameWindow* window : scene.FindObjectsOfType<Zorvik::GameWindow>(true)) {
    view_.windows.emplace_back(window);
  }
  lastState_ = -1;
  waitingFor_ = nullptr;
}

platform::Button* Bot::WindowControl(const platform::Scene&, int state) const {
  for (const auto& ref : view_.windows) {
    const Zorvik::GameWindow* window = ref.Get();
    if (window && static_cast<int>(window->StateTarget()) == state) {
      if (platform::Button* button = FirstPressableIn(window->GetGameObject())) return button;
    }
  }
  return nullptr;
}

platform::Button* Bot::AnswerButton(const platform::Scene&) {
  const auto* display = view_.display.Get();
  if (!display || !display->button1 || !display->button2) return nullptr;
  auto* one = display->button1->GetGameObject().GetComponent<platform::Button>();
  auto* two = display->button2->GetGameObject().GetComponent<platform::Button>();
  if (!Pressable(one) || !Pressable(two)) return nullptr;
  if (waitingFor_ == one || waitingFor_ == two) return const_cast<platform::Button*>(waitingFor_);
  const bool oneIsRight = display->button1->ResponseIndex() == display->currentJoke.RightResponse;
  return NextAnswerIsRight() == oneIsRight ? one : two;
}

bool Bot::Press(platform::Engine& engine, platform::Button& button) {
  const double now = engine.GetClock().RealtimeSinceStartup();
  if (waitingFor_ != &button) {
    waitingFor_ = &button;
    seenAt_ = now;
    return false;
  }
  if (now - seenAt_ < kThinkSeconds) return false;
  waitingFor_ = nullptr;
  return platform::UiInput::Click(*engine.Scenes().ActiveScene(), platform::UiInput::ScreenCenter(button));
}

void Bot::Tick(platform::Engine& engine) {
  platform::Scene* scene = engine.Scenes().ActiveScene();
  if (!scene) return;
  Look(*scene);
  const Zorvik::GameStateManager* manager = view_.manager.Get();
  if (!manager) return;
  const auto state = manager->GetGameState();
  if (static_cast<int>(state) != lastState_) {
    lastState_ = static_cast<int>(state);
    if (state == Zorvik::GameState::WIN || state == Zorvik::GameState::GAME_OVER) ++levelsEnded_;
  }
  platform::Button* target = state == Zorvik::GameState::PLAYING ? AnswerButton(*scene)
                                                                 : WindowControl(*scene, static_cast<int>(state));
  if (!target) {
    waitingFor_ = nullptr;
    return;
  }
  Press(engine, *target);
}

}  // namespace quillop::app
