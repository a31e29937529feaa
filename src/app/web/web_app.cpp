#include "app/web/web_app.h"

#include <emscripten/emscripten.h>

#include <iostream>

#include "app/register_types.h"
#include "platform/backends/web/browser_records.h"
#include "platform/backends/web/browser_store.h"
#include "platform/backends/web/browser_vibration.h"
#include "platform/physics/bullet_backend.h"

// Browsers let a page make sound only after the player touched it: the page notes the first
// touch, click or key.
EM_JS(int, quillop_page_touched, (), { return Module.touched ? 1 : 0; });
EM_JS(void, quillop_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

namespace quillop::app {

namespace {
constexpr double kFixedStep = 1.0 / 60.0;
// Where the page's files are preloaded (quillop.data).
constexpr const char* kAssetRoot = "/assets";
// A folder in the page's memory: the debug log and the remote configuration are looked for
// there as natively; the player's data and the records live in the browser's storage.
constexpr const char* kDataDir = "/home/web_user/quillop";
}  // namespace

platform::EngineOptions WebApp::Options() {
  platform::EngineOptions engine;
  engine.assetRoot = kAssetRoot;
  engine.seed = options_.seed;
  engine.makePhysics = platform::CreateBulletPhysicsWorld;
  engine.makeStore = [] { return std::make_unique<platform::BrowserStore>(); };
  engine.dataDir = kDataDir;
  engine.makeRecordLog = platform::BrowserRecordLog;
  engine.makeAudio = [this] { return sound_.MakeAudio(); };
  engine.makeSpeech = [this](const platform::Clock& clock) -> std::unique_ptr<platform::TextToSpeech> {
    auto speech = std::make_unique<platform::RecordingTextToSpeech>(clock);
    speech_ = speech.get();
    return speech;
  };
  return engine;
}

WebApp::WebApp(const PageOptions& options)
    : options_(options), engine_(Options()), voice_(*speech_, engine_.Audio()), frontend_(engine_) {
  RegisterAllTypes(engine_.Registry());
  engine_.Haptics().SetDevice(platform::VibratePattern);
  // The play log goes to the console, a line per event, for the page's tests.
  engine_.Log().Open("-");
  if (options_.bot) bot_.emplace(*options_.bot, options_.seed);
}

WebApp::~WebApp() {
  if (loaded_) engine_.Scenes().Unload();
}

bool WebApp::Frame() {
  if (!loaded_) {
    engine_.Scenes().Load(options_.scene);
    loaded_ = true;
    frontend_.FrameSeconds();
  }
  if (!frontend_.PollInput()) {
    engine_.Scenes().Unload();
    loaded_ = false;
    return false;
  }
  if (quillop_page_touched()) sound_.Open(std::cerr);
  const double seconds = frontend_.FrameSeconds();
  engine_.Frame(options_.fixedStep ? kFixedStep : seconds);
  if (bot_ && bot_->LevelsEnded() < options_.levels) bot_->Tick(engine_);
  frontend_.Draw(engine_.Scenes().ActiveScene());
  frontend_.Present();
  if (++frames_ == 1) quillop_first_frame();
  return true;
}

}  // namespace quillop::app
