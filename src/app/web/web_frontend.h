#pragma once

#include "app/session/frontend.h"
#include "app/window/window_view.h"

namespace quillop::app {

// The page's canvas as a place to play: SDL's window on it with a WebGL 2 context (OpenGL ES
// 3), filling the page at the device's pixel ratio (the canvas's size comes from the page's
// style sheet), the pointer, touch and keys as the desktop window reads them, and the world
// and UI drawn by the desktop's renderer. The browser
// shows the frame when the frame's callback returns, and paces the frames itself.
class WebFrontend final : public Frontend {
 public:
  explicit WebFrontend(platform::Engine& engine);

  // False once the player quits (Esc).
  bool PollInput() override { return view_.Pump(); }
  double FrameSeconds() override;
  void Draw(const platform::Scene* scene) override { view_.Draw(scene); }
  void Present() override { view_.Present(); }
  // The browser calls the next frame when it is due.
  void Pace() override {}

 private:
  WindowView view_;
  double lastFrame_ = 0;
};

}  // namespace quillop::app
