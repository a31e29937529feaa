#pragma once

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

// What the desktop's window and the page's canvas share: SDL's window with its OpenGL ES 3
// context, the fonts and pictures of the UI, the renderer, and the pointer, touch and keys
// read from the window. The window comes first: its GL context must be current before the
// renderer is made.
class WindowView {
 public:
  WindowView(platform::Engine& engine, const platform::WindowSettings& settings, platform::FrameErrorChecks checks,
             const platform::ProgramCache& programs = platform::ProgramCache());

  // Handles every pending event and keeps the engine's screen at the window's size in
  // pixels; false once the player quits.
  bool Pump();
  void Draw(const platform::Scene* scene);
  void Present() { window_.Present(); }
  platform::GlesRenderer& Renderer() { return renderer_; }

 private:
  platform::Engine& engine_;
  platform::SdlWindow window_;
  platform::FontLibrary fonts_;
  platform::PictureLibrary pictures_;
  platform::GlesRenderer renderer_;
  WindowInput input_;
};

}  // namespace quillop::app
