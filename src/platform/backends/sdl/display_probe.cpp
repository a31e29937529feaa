#include "platform/backends/sdl/display_probe.h"

#include <SDL.h>

namespace platform {

bool CanOpenDisplay() {
  const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // The dummy driver starts anywhere but shows nothing: it is no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool usable = driver && SDL_strcmp(driver, "dummy") != 0 && SDL_GetNumVideoDisplays() > 0;
  if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return usable;
}

}  // namespace platform
