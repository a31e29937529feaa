#include "app/web/web_app.h"

#include <emscripten/emscripten.h>

#include <iostream>

#include "app/register_types.h"
#include "platform/audio/audio_output.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "platform/backends/web/browser_records.h"
#include "platform/backends/web/browser_store.h"
#include "platform/backends/web/browser_vibration.h"
#include "platform/haptics/haptics_library.h"

// Browsers let a page make sound only after the player touched it: the page notes the first
// touch, click or key.
EM_JS(int, quillop_page_touched, (), { return Module.touched ? 1 : 0; });
EM_JS(void, quillop_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

namespace quillop::app {

namespace {
// Where the page's files are preloaded (quillop.data).
constexpr const char* kAssetRoot = "/assets";
// A folder in the page's memory: the debug log and the remote configuration are looked for
// there as natively; the player's data and the records live in the browser's storage.
constexpr const char* kDataDir = "/home/web_user/quillop";
}  // namespace

platform::EngineOptions WebApp::Options() {
  platform::EngineOptions engine;
  engine.assetRoot = kAssetRoot;
  engine.assetLinks = platform::RootLinks::None;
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

SessionOptions WebApp::Session() const {
  SessionOptions session;
  session.scene = options_.scene;
  session.bot = options_.bot;
  session.levels = options_.levels;
  session.seed = options_.seed;
  session.fixedStep = options_.fixedStep;
  // The play log goes to the console, a line per event, for the page's tests.
  session.log = "-";
  session.afterFirstFrame = [] { quillop_first_frame(); };
  return session;
}

WebApp::WebApp(const PageOptions& options)
    : options_(options),
      engine_(Options()),
      voice_(*speech_, engine_.Audio()),
      frontend_(engine_),
      session_(engine_, Session()) {
  // Before the first step, which loads the scene.
  RegisterAllTypes(engine_.Registry());
  engine_.Haptics().SetDevice(platform::VibratePattern);
}

bool WebApp::Frame() {
  if (quillop_page_touched()) sound_.Open(std::cerr);
  return session_.Step(frontend_);
}

}  // namespace quillop::app
