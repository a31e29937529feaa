#include "app/session/app_session.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/session/frontend.h"
#include "platform/app/engine.h"
#include "platform/app/play_log.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"

namespace quillop::app {

AppSession::AppSession(platform::Engine& engine, SessionOptions options)
    : engine_(engine), options_(std::move(options)), screenshots_(options_.screenshots) {
  if (options_.bot) bot_.emplace(*options_.bot, options_.seed);
  if (!options_.log.empty()) engine_.Log().Open(options_.log);
}

AppSession::~AppSession() {
  if (loaded_ && end_ == SessionEnd::RUNNING) engine_.Scenes().Unload();
}

void AppSession::LoadScene() {
  if (loaded_) return;
  engine_.Scenes().Load(options_.scene);
  loaded_ = true;
}

void AppSession::Finish(SessionEnd end) {
  end_ = end;
  engine_.Scenes().Unload();
}

bool AppSession::Stuck() const {
  // With --frames the run ends there; without, a level that never ends is an error.
  return bot_ && !levelsDoneAt_ && options_.frames == 0 && frames_ >= kFramesPerLevel * options_.levels;
}

void AppSession::TakeScreenshots(Frontend& frontend, double now) {
  while (const Screenshot* shot = screenshots_.Due(now)) {
    const std::optional<PictureSize> size = frontend.Screenshot(shot->file);
    if (platform::PlayLog& log = engine_.Log(); size && log.Enabled()) {
      log.Write("screenshot", {{"file", shot->file.string()}, {"real", now}, {"width", size->width}, {"height", size->height}});
    }
    screenshots_.Taken();
  }
}

bool AppSession::Step(Frontend& frontend) {
  if (end_ != SessionEnd::RUNNING) return false;
  if (frames_ == 0) {
    LoadScene();
    // The time the start took is no frame's: the first frame's seconds start here.
    frontend.FrameSeconds();
  }
  if (!frontend.PollInput()) {
    Finish(SessionEnd::QUIT);
    return false;
  }
  const double seconds = frontend.FrameSeconds();
  engine_.Frame(options_.fixedStep ? kFixedStep : seconds);
  ++frames_;
  const double now = engine_.GetClock().RealtimeSinceStartup();
  if (bot_ && !levelsDoneAt_) {
    const int ended = bot_->LevelsEnded();
    bot_->Tick(engine_);
    if (bot_->LevelsEnded() != ended && options_.onLevelEnded) options_.onLevelEnded(bot_->LevelsEnded());
    if (bot_->LevelsEnded() >= options_.levels) levelsDoneAt_ = now;
  }
  frontend.Draw(engine_.Scenes().ActiveScene());
  TakeScreenshots(frontend, now);
  frontend.Present();

  const bool framesDone = options_.frames > 0 && frames_ >= options_.frames;
  // Summed frame times fall a hair short of the whole seconds they add up to.
  const bool levelsDone = levelsDoneAt_ && now - *levelsDoneAt_ >= kEndScreenSeconds - 1e-9;
  if (framesDone || levelsDone) {
    Finish(SessionEnd::DONE);
    return false;
  }
  if (Stuck()) {
    throw std::runtime_error("the bot ended " + std::to_string(bot_->LevelsEnded()) + " of " +
                             std::to_string(options_.levels) + " levels in " + std::to_string(frames_) + " frames");
  }
  if (frames_ == 1 && options_.afterFirstFrame) options_.afterFirstFrame();
  return true;
}

SessionEnd RunSession(AppSession& session, Frontend& frontend) {
  while (session.Step(frontend)) frontend.Pace();
  return session.End();
}

}  // namespace quillop::app
