#include "app/headless.h"

#include "platform/app/engine.h"

namespace quillop::app {

namespace {
constexpr double kVirtualFrame = 1.0 / 60.0;
}  // namespace

void RunHeadless(platform::Engine& engine, const HeadlessOptions& options) {
  engine.Scenes().Load(options.scene);
  for (int frame = 0; frame < options.frames; ++frame) engine.Frame(kVirtualFrame);
  engine.Scenes().Unload();
}

}  // namespace quillop::app
