#include "app/window/window_view.h"

#include "platform/app/engine.h"
#include "platform/render/screen.h"

namespace quillop::app {

WindowView::WindowView(platform::Engine& engine, const platform::WindowSettings& settings,
                       platform::FrameErrorChecks checks, const platform::ProgramCache& programs)
    : engine_(engine),
      window_(settings),
      pictures_(engine.GetResources()),
      renderer_(fonts_, pictures_, checks, programs),
      input_(engine, window_) {}

bool WindowView::Pump() {
  if (!input_.Pump()) return false;
  platform::Screen& screen = engine_.GetScreen();
  window_.OutputSize(screen.width, screen.height);
  return true;
}

void WindowView::Draw(const platform::Scene* scene) {
  if (!scene) return;
  const platform::Screen& screen = engine_.GetScreen();
  renderer_.Draw(*scene, engine_.Rendering(), screen.width, screen.height);
}

}  // namespace quillop::app
