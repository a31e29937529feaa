#include "platform/backends/sdl/display_probe.h"

#include <SDL.h>
#include <SDL_stdinc.h>

namespace platform {

bool CanOpenDisplay() {
  const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL falls back to its offscreen driver where no desktop runs: a window nobody sees is no
  // display, unless it was asked for by name (tests, screenshots).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0);
  const bool usable = driver && SDL_GetNumVideoDisplays() > 0 && (!invisible || (asked && SDL_strcmp(asked, driver) == 0));
  if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return usable;
}

}  // namespace platform
