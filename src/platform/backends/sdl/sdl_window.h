#pragma once

#include <SDL.h>

#include <string>

namespace platform {

struct WindowSettings {
  std::string title = "Quillop";
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  // Kept off screen: for tests and tools that only read the pixels back.
  bool hidden = false;
};

// A resizable SDL window with an OpenGL ES 3.0 context (the API of WebGL 2 and of phones)
// and a 24-bit depth buffer, made current on the calling thread, presenting with vsync
// where the driver has it. Owns SDL's video subsystem while it lives.
class SdlWindow {
 public:
  // Throws when SDL cannot open a display or a window, and when no OpenGL ES 3 context can
  // be made, with SDL's reason.
  explicit SdlWindow(const WindowSettings& settings);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* Window() const { return window_; }

  // The size in pixels of what the context draws into (larger than the window's size in
  // points on high-density displays).
  void OutputSize(int& width, int& height) const;
  // The window's size in points, the unit of SDL's mouse coordinates.
  void PointSize(int& width, int& height) const;

  void Present() { SDL_GL_SwapWindow(window_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace platform
