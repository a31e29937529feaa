#include "app/window/window_input.h"

#include "app/controls/shortcuts.h"
#include "platform/app/engine.h"
#include "platform/scene/scene.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/backends/sdl/ui_pointer.h"
#include "platform/input/pointer_input.h"
#include "platform/scene/scene_manager.h"

namespace quillop::app {

namespace {

// SDL's key codes for the shortcut keys are their characters already, but for the keypad's Enter.
int ShortcutKey(SDL_Keycode key) { return key == SDLK_KP_ENTER ? SDLK_RETURN : static_cast<int>(key); }

}  // namespace

WindowInput::WindowInput(platform::Engine& engine, const platform::SdlWindow& window)
    : engine_(engine), window_(window) {}

bool WindowInput::Pump() {
  SDL_Event event;
  bool running = true;
  while (SDL_PollEvent(&event)) running = Handle(event) && running;
  // The pause window's quit, pressed with the pointer.
  if (const platform::Scene* scene = engine_.Scenes().ActiveScene()) controls_.Look(*scene);
  return running && !controls_.QuitRequested();
}

bool WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN:
      if (event.key.repeat) return true;
      if (auto shortcut = ShortcutForKey(ShortcutKey(event.key.keysym.sym))) {
        return ApplyShortcut(engine_, controls_, *shortcut);
      }
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        PointerDown(FromMouse(event.button.x, event.button.y));
      }
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        PointerUp(FromMouse(event.button.x, event.button.y));
      }
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) PointerMove(FromMouse(event.motion.x, event.motion.y));
      return true;
    case SDL_FINGERDOWN:
      if (!fingerDown_) {
        fingerDown_ = true;
        finger_ = event.tfinger.fingerId;
        PointerDown(FromFinger(event.tfinger.x, event.tfinger.y));
      }
      return true;
    case SDL_FINGERMOTION:
      if (fingerDown_ && event.tfinger.fingerId == finger_) PointerMove(FromFinger(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (fingerDown_ && event.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        PointerUp(FromFinger(event.tfinger.x, event.tfinger.y));
      }
      return true;
    default: return true;
  }
}

void WindowInput::PointerDown(platform::Vec2 screen) {
  engine_.Pointer().Press(screen);
  if (const platform::Scene* scene = engine_.Scenes().ActiveScene()) clicks_.Press(*scene, screen);
}

void WindowInput::PointerMove(platform::Vec2 screen) { engine_.Pointer().Move(screen); }

void WindowInput::PointerUp(platform::Vec2 screen) {
  engine_.Pointer().Release(screen);
  if (const platform::Scene* scene = engine_.Scenes().ActiveScene()) clicks_.Release(*scene, screen);
}

platform::Vec2 WindowInput::FromMouse(int x, int y) const {
  int pointWidth = 0, pointHeight = 0, pixelWidth = 0, pixelHeight = 0;
  window_.PointSize(pointWidth, pointHeight);
  window_.OutputSize(pixelWidth, pixelHeight);
  return platform::MouseToScreenPoint(x, y, pointWidth, pointHeight, pixelWidth, pixelHeight);
}

platform::Vec2 WindowInput::FromFinger(float x, float y) const {
  int pixelWidth = 0, pixelHeight = 0;
  window_.OutputSize(pixelWidth, pixelHeight);
  return platform::FingerToScreenPoint(x, y, pixelWidth, pixelHeight);
}

}  // namespace quillop::app
