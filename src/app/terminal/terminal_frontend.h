#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace quillop::app {

struct TerminalOptions {
  std::string scene;
  // A bot strategy (see Bot) that plays at normal speed; none leaves the keys to the player.
  std::optional<std::string> bot;
  // With a bot: stop once this many levels have ended.
  int levels = 1;
  std::uint64_t seed = 0;
};

enum class TerminalEnd { QUIT, LEVELS_DONE, INTERRUPTED };

// Plays `options.scene` in this terminal on the real clock, at about 30 frames a second,
// drawing the scene as text (a runner, a scene with a player tagged "Player" and no joke
// display, as a lane map of what lies ahead) and taking keys: 1, 2, Enter, M, Esc through
// the shared shortcuts, Left and Right as a pointer drag. Ends on Esc, on SIGINT or SIGTERM, or when
// the bot's levels are done; the terminal is restored in every case, exceptions included.
// Throws when standard input or output is not a terminal.
TerminalEnd RunTerminal(platform::Engine& engine, const TerminalOptions& options);

}  // namespace quillop::app
