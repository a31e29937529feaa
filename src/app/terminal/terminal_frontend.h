#pragma once

#include "app/session/app_session.h"

namespace platform {
class Engine;
}

namespace quillop::app {

struct TerminalOptions {
  SessionOptions session;
};

enum class TerminalEnd { QUIT, DONE, INTERRUPTED };

// Plays in this terminal on the real clock at about 30 frames a second (60 with fixedStep, so
// the show keeps its pace at 1/60 s a frame), drawing the scene as text (a runner, a scene
// with a player tagged "Player" and no joke display, as a lane map of what lies ahead) and
// taking keys: 1, 2, Enter, M, Esc through the shared shortcuts, Left and Right as a pointer
// drag. Ends on Esc, on SIGINT or SIGTERM, or when --frames or --levels end the run; the
// terminal is restored in every case, exceptions included. Throws when standard input or
// output is not a terminal.
TerminalEnd RunTerminal(platform::Engine& engine, TerminalOptions options);

}  // namespace quillop::app
