// Preloaded into each program bench_first_present times: at the program's first presented
// frame (the return of its first SDL_GL_SwapWindow) it writes the monotonic clock, in
// nanoseconds, to the file descriptor FIRST_PRESENT_FD names. Nothing else changes.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  real(window);
  static bool told = false;
  if (told) return;
  told = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* fd = std::getenv("FIRST_PRESENT_FD");
  if (!fd) return;
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
  if (write(std::atoi(fd), line, static_cast<std::size_t>(length)) < 0) std::perror("swap_clock");
}
