/*
 * Opens an SDL window with an OpenGL ES 3 context and closes both with the object. The constructor
 * takes the video subsystem, the window and the context in that order, and the destructor gives
 * them back in reverse. A constructor that throws gets no destructor call, so its failure paths
 * release by hand what was already taken.
 */
#include "platform/backends/sdl/sdl_window.h"

#include <stdexcept>

namespace platform {

namespace {
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// These attributes must be set before the window is created, as SDL picks its pixel format from
// them.
void AskForGles3() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}
}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("could not open a display");
  AskForGles3();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // This kind of fullscreen keeps the desktop's resolution instead of switching the display mode.
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("could not open the window");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // Copied first, because the clean-up calls may replace SDL's error text.
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("could not make an OpenGL ES 3 context for the window: " + reason);
  }
  // Vsync where the driver offers it; without, the frontend paces its own frames.
  SDL_GL_SetSwapInterval(1);
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Pixels, not points: on a display scaled by 2, an 800x600 window can have 1600x1200 of them.
void SdlWindow::OutputSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void SdlWindow::PointSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

}  // namespace platform
