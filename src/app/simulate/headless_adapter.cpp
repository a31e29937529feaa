/*
 * Packs its arguments into a SessionOptions and hands it to RunHeadless; options not named here
 * keep their defaults.
 */
#include "app/simulate/headless_adapter.h"

#include "app/headless.h"

#include <utility>

namespace quillop::app {

void PlayHeadlessLevels(platform::Engine& engine, const std::string& scene, const std::string& bot, int levels,
                        std::uint64_t seed) {
  SessionOptions options;
  options.scene = scene;
  options.bot = bot;
  options.levels = levels;
  options.seed = seed;
  RunHeadless(engine, std::move(options));
}

}  // namespace quillop::app
