#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Engine;
}

namespace quillop::app {

struct HeadlessOptions {
  std::string scene;
  int frames = 600;
};

// Plays on virtual time: each frame advances the clock by 1/60 s, real time included, with
// no sleeping, so a minute of play takes as long as the CPU needs.
void RunHeadless(platform::Engine& engine, const HeadlessOptions& options);

}  // namespace quillop::app
