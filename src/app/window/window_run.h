#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/window/screenshot_schedule.h"

namespace platform {
class Engine;
}

namespace quillop::app {

struct WindowRunOptions {
  std::string scene;
  bool fullscreen = false;
  // A bot strategy (see Bot) that plays visibly at normal speed; none leaves it to the player.
  std::optional<std::string> bot;
  // With a bot: stop once this many levels have ended and the last end screen was on show.
  int levels = 1;
  // Stop after this many presented frames; 0 plays on until the player quits.
  int frames = 0;
  std::uint64_t seed = 0;
  // Each frame advances the clock by exactly one 60th of a second, however long it took, so
  // what is on screen at a given clock time (and so in each screenshot) is the same from run
  // to run on a loaded machine; frames are still paced to at most 60 a second.
  bool fixedStep = false;
  std::vector<Screenshot> screenshots;
  // Called once the first frame is on screen and more will follow: for what the first
  // frame need not wait for.
  std::function<void()> afterFirstFrame;
};

// Plays in a window on the real clock (or, with fixedStep, 1/60 s a frame), about 60 frames a
// second: events, the engine's frame, the bot, the world pass, the UI pass, screenshots due,
// present. Returns when the player
// quits (Esc, closing the window) or a --frames or --levels limit is reached.
void RunWindow(platform::Engine& engine, const WindowRunOptions& options);

}  // namespace quillop::app
