#pragma once

#include <SDL.h>

#include "app/controls/scene_controls.h"
#include "app/window/pointer_clicks.h"

namespace platform {
class Engine;
class SdlWindow;
}  // namespace platform

namespace quillop::app {

// The window's events into the game: the mouse and the first finger into the engine's
// pointer and the UI's clicks, the keys into the shortcuts. Touch is read from finger
// events only; SDL's mouse events made from touches are skipped so a tap counts once.
class WindowInput {
 public:
  WindowInput(platform::Engine& engine, const platform::SdlWindow& window);

  // Handles every pending event; false once the player quits (Esc or closing the window).
  bool Pump();

 private:
  bool Handle(const SDL_Event& event);
  void PointerDown(platform::Vec2 screen);
  void PointerMove(platform::Vec2 screen);
  void PointerUp(platform::Vec2 screen);
  platform::Vec2 FromMouse(int x, int y) const;
  platform::Vec2 FromFinger(float x, float y) const;

  platform::Engine& engine_;
  const platform::SdlWindow& window_;
  SceneControls controls_;
  PointerClicks clicks_;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace quillop::app
