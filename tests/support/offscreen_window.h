#pragma once

#include <stdlib.h>

namespace testing_support {

// Makes the SDL windows of this process, and of the games it starts, open on SDL's offscreen
// driver with no sound device. Mesa's software GL behind that driver would take a thread per
// core for each window; one keeps the tests that run beside it on time.
inline void UseOffscreenWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LP_NUM_THREADS", "1", 1);
}

}  // namespace testing_support
