#pragma once

#include "app/session/app_session.h"
#include "app/sound_device.h"
#include "app/web/page_options.h"
#include "app/web/web_frontend.h"
#include "platform/app/engine.h"
#include "platform/app/engine_options.h"
#include "platform/backends/null/recording_text_to_speech.h"
#include "platform/backends/web/browser_voice.h"

namespace quillop::app {

// The game in a page: the engine on the browser's storage, records and speech, the canvas,
// and the app session, stepped once per call of the browser's frame callback.
class WebApp {
 public:
  explicit WebApp(const PageOptions& options);
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // Plays one frame; false once the session has ended (the player quit, or a bot's levels
  // are done) and unloaded its scene.
  bool Frame();

 private:
  platform::EngineOptions Options();
  SessionOptions Session() const;

  PageOptions options_;
  SoundDevice sound_{true};
  platform::RecordingTextToSpeech* speech_ = nullptr;  // owned by the engine
  platform::Engine engine_;
  platform::BrowserVoice voice_;
  WebFrontend frontend_;
  AppSession session_;
};

}  // namespace quillop::app
