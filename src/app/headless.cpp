#include "app/headless.h"

#include <stdexcept>

#include "app/bot/bot.h"
#include "platform/app/engine.h"

namespace quillop::app {

namespace {
constexpr double kVirtualFrame = 1.0 / 60.0;
// A level that has not ended after ten minutes of play is stuck.
constexpr int kFramesPerLevel = 60 * 60 * 10;
}  // namespace

void RunHeadless(platform::Engine& engine, const HeadlessOptions& options) {
  engine.Scenes().Load(options.scene);
  if (!options.bot) {
    const int frames = options.frames > 0 ? options.frames : 600;
    for (int frame = 0; frame < frames; ++frame) engine.Frame(kVirtualFrame);
  } else {
    Bot bot(*options.bot, options.seed);
    // With --frames the run stops there; without, a level that never ends is an error.
    const bool bounded = options.frames > 0;
    const long long limit = bounded ? options.frames : static_cast<long long>(kFramesPerLevel) * options.levels;
    long long frame = 0;
    while (bot.LevelsEnded() < options.levels) {
      if (frame++ >= limit) {
        if (bounded) break;
        throw std::runtime_error("the bot ended " + std::to_string(bot.LevelsEnded()) + " of " +
                                 std::to_string(options.levels) + " levels in " + std::to_string(limit) + " frames");
      }
      engine.Frame(kVirtualFrame);
      const int ended = bot.LevelsEnded();
      bot.Tick(engine);
      if (bot.LevelsEnded() != ended && options.onLevelEnded) options.onLevelEnded(bot.LevelsEnded());
    }
  }
  engine.Scenes().Unload();
}

}  // namespace quillop::app
