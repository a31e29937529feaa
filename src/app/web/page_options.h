#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillop::app {

// What the page's address asks for: ?scene=runner, ?seed=N, ?bot=STRATEGY, ?levels=N (with
// a bot), ?fixed=1 (each frame advances the clock by 1/60 s, for tests).
struct PageOptions {
  std::string scene = "stage";
  std::uint64_t seed = 0;
  std::optional<std::string> bot;
  int levels = 1;
  bool fixedStep = false;
};

// Reads the page's query; a value that is not a number where one is wanted throws
// std::invalid_argument naming the parameter.
PageOptions ReadPageOptions();

}  // namespace quillop::app
