#pragma once

#include <optional>

#include "app/bot/bot.h"
#include "app/sound_device.h"
#include "app/web/page_options.h"
#include "app/web/web_frontend.h"
#include "platform/app/engine.h"
#include "platform/backends/web/browser_voice.h"

namespace quillop::app {

// The game in a page: the engine on the browser's storage, records and speech, the canvas,
// and one frame per call of the browser's frame callback.
class WebApp {
 public:
  explicit WebApp(const PageOptions& options);
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;
  ~WebApp();

  // Plays one frame; false once the player quit and the scene is unloaded.
  bool Frame();

  platform::Engine& GetEngine() { return engine_; }

 private:
  platform::EngineOptions Options();

  PageOptions options_;
  SoundDevice sound_{true};
  platform::RecordingTextToSpeech* speech_ = nullptr;  // owned by the engine
  platform::Engine engine_;
  platform::BrowserVoice voice_;
  WebFrontend frontend_;
  std::optional<Bot> bot_;
  long long frames_ = 0;
  bool loaded_ = false;
};

}  // namespace quillop::app
