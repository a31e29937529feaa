#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace quillop::app {

struct HeadlessOptions {
  std::string scene;
  // Frames to play at most; 0 means 600 without a bot, and as many as its levels need with one.
  int frames = 0;
  // A bot strategy (see Bot); none plays no control at all.
  std::optional<std::string> bot;
  // With a bot: stop once this many levels have ended.
  int levels = 1;
  std::uint64_t seed = 0;
  // With a bot: called each time a level ends, with the number ended so far.
  std::function<void(int levelsEnded)> onLevelEnded;
};

// Plays on virtual time: each frame advances the clock by 1/60 s, real time included, with
// no sleeping, so a minute of play takes as long as the CPU needs. Throws when a bot's
// levels do not end within the frames allowed.
void RunHeadless(platform::Engine& engine, const HeadlessOptions& options);

}  // namespace quillop::app
