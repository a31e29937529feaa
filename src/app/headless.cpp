#include "app/headless.h"

namespace quillop::app {

int RunHeadless(platform::Engine& engine, SessionOptions options) {
  options.fixedStep = true;
  if (!options.bot && options.frames == 0) options.frames = kHeadlessFramesWithoutBot;
  HeadlessFrontend frontend;
  AppSession session(engine, std::move(options));
  RunSession(session, frontend);
  return session.LevelsEnded();
}

}  // namespace quillop::app
