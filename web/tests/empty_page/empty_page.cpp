// The baseline of the first-frame figure: an SDL2 window that only clears and presents,
// built with the game's flags and SDL, in a page like the game's.
#include <SDL.h>
#include <emscripten/emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;
bool shown = false;

void Frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 29, 16, 48, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (!shown) {
    shown = true;
    EM_ASM({ Module.onFirstFrame(); });
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return 1;
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
