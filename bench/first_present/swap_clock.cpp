// Preloaded into each program bench_first_present times: at the program's first presented
// frame (the return of its first SDL_GL_SwapWindow) it writes the monotonic clock, in
// nanoseconds, to the file descriptor FIRST_PRESENT_FD names. Nothing else changes: it needs
// only the C library (no C++ runtime, no SDL), so it adds nothing to the libraries every
// later-loaded one searches.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// SDL's window, only passed on: declared here so the library needs no SDL at all.
struct SDL_Window;

namespace {

// A program that loads SDL with its game module, out of the global scope, has no SDL after
// this library: the real function is then found in SDL itself.
void* RealSwap() {
  if (void* next = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow")) return next;
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  return sdl ? dlsym(sdl, "SDL_GL_SwapWindow") : nullptr;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  // Found at the first call, on the thread that presents; no guarded static, which would
  // need the C++ runtime.
  static Swap real = nullptr;
  if (!real) real = reinterpret_cast<Swap>(RealSwap());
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
