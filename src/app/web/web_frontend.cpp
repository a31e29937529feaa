#include "app/web/web_frontend.h"

#include <emscripten/emscripten.h>

namespace quillop::app {

WebFrontend::WebFrontend(platform::Engine& engine)
    : view_(engine, platform::WindowSettings{}, platform::FrameErrorChecks::None), lastFrame_(emscripten_get_now()) {}

double WebFrontend::FrameSeconds() {
  const double now = emscripten_get_now();
  const double seconds = (now - lastFrame_) / 1000.0;
  lastFrame_ = now;
  return seconds;
}

}  // namespace quillop::app
