#pragma once

#include "app/session/frontend.h"
#include "app/window/window_input.h"
#include "platform/backends/gles/gles_renderer.h"
#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/ui/picture_library.h"

namespace platform {
class Engine;
class Scene;
}  // namespace platform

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
  bool PollInput() override;
  double FrameSeconds() override;
  void Draw(const platform::Scene* scene) override;
  void Present() override { window_.Present(); }
  // The browser calls the next frame when it is due.
  void Pace() override {}

 private:
  platform::Engine& engine_;
  platform::SdlWindow window_;
  platform::FontLibrary fonts_;
  platform::PictureLibrary pictures_;
  platform::GlesRenderer renderer_;
  WindowInput input_;
  double lastFrame_ = 0;
};

}  // namespace quillop::app
