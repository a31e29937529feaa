#pragma once

#include "app/session/app_session.h"

namespace platform {
class Engine;
}

namespace quillop::app {

struct WindowRunOptions {
  SessionOptions session;
  bool fullscreen = false;
};

// Plays in a window on the real clock (or, with fixedStep, 1/60 s a frame), paced to about 60
// frames a second: the mouse, touch and keys in, the stage in 3D and the UI over it out.
// Returns when the player quits (Esc, closing the window) or --frames or --levels end the run.
void RunWindow(platform::Engine& engine, WindowRunOptions options);

}  // namespace quillop::app
