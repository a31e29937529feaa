#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct WindowSettings {
  std::string title = "Quillop";
  int width = 540;
  int height = 960;
  bool fullscreen = false;
};

// A resizable SDL window with its renderer: accelerated with vsync when the video driver
// has one, software otherwise (the offscreen driver has only software). Owns SDL's video
// subsystem while it lives.
class SdlWindow {
 public:
  // Throws when SDL cannot open a display, a window or a renderer.
  explicit SdlWindow(const WindowSettings& settings);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  bool Accelerated() const { return accelerated_; }

  // The size in pixels of what the renderer draws into (larger than the window's size in
  // points on high-density displays).
  void OutputSize(int& width, int& height) const;
  // The window's size in points, the unit of SDL's mouse coordinates.
  void PointSize(int& width, int& height) const;

  // The drawn frame's pixels, RGB, top row first, into `rgb` (resized to fit). Call
  // before Present: after it the frame's pixels are gone.
  void ReadPixels(std::vector<std::uint8_t>& rgb, int& width, int& height) const;
  void Present() { SDL_RenderPresent(renderer_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
};

}  // namespace platform
