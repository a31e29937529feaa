#include "app/web/web_frontend.h"

#include <emscripten/emscripten.h>

#include "platform/app/engine.h"
#include "platform/render/screen.h"

namespace quillop::app {

WebFrontend::WebFrontend(platform::Engine& engine)
    : engine_(engine),
      window_(platform::WindowSettings{}),
      pictures_(engine.GetResources()),
      renderer_(fonts_, pictures_, platform::FrameErrorChecks::None),
      input_(engine, window_),
      lastFrame_(emscripten_get_now()) {}

bool WebFrontend::PollInput() {
  if (!input_.Pump()) return false;
  platform::Screen& screen = engine_.GetScreen();
  window_.OutputSize(screen.width, screen.height);
  return true;
}

double WebFrontend::FrameSeconds() {
  const double now = emscripten_get_now();
  const double seconds = (now - lastFrame_) / 1000.0;
  lastFrame_ = now;
  return seconds;
}

void WebFrontend::Draw(const platform::Scene* scene) {
  if (!scene) return;
  const platform::Screen& screen = engine_.GetScreen();
  renderer_.Draw(*scene, engine_.Rendering(), screen.width, screen.height);
}

}  // namespace quillop::app
