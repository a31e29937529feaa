#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>

#include "app/web/page_layout.h"
#include "app/web/web_app.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"

EM_JS(void, quillop_show_failure, (const char* message), {
  if (Module.onFailure) Module.onFailure(UTF8ToString(message));
});

namespace {

// The page's one game, made in main and ended by the frame that quits: the browser calls
// the frame, so nothing on main's stack can own it.
std::unique_ptr<quillop::app::WebApp> app;

void Fail(const std::exception& error) {
  std::cerr << "quillop: " << error.what() << '\n';
  quillop_show_failure(error.what());
  emscripten_cancel_main_loop();
  app.reset();
}

void PlayFrame() {
  try {
    if (!app->Frame()) {
      emscripten_cancel_main_loop();
      app.reset();
    }
  } catch (const std::exception& error) {
    Fail(error);
  }
}

}  // namespace

// For the page's tests: where the controls are now (see PageLayout), as a text the caller
// frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* quillop_layout() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  const std::string layout =
      engine ? quillop::app::PageLayout(engine->Scenes().ActiveScene(), engine->GetScreen().width,
                                        engine->GetScreen().height)
             : R"({"state":"LOADING"})";
  char* text = static_cast<char*>(std::malloc(layout.size() + 1));
  std::memcpy(text, layout.c_str(), layout.size() + 1);
  return text;
}

int main() {
  try {
    app = std::make_unique<quillop::app::WebApp>(quillop::app::ReadPageOptions());
  } catch (const std::exception& error) {
    Fail(error);
    return 1;
  }
  // The browser's animation frames drive the game; main returns and the page lives on.
  emscripten_set_main_loop(PlayFrame, 0, false);
  return 0;
}
