#pragma once

#include "app/session/app_session.h"
#include "app/session/frontend.h"

namespace platform {
class Engine;
}

namespace quillop::app {

// No window, no keys, no sound device: each frame is 1/60 s of virtual time, real time
// included, with no sleeping, so a minute of play takes as long as the CPU needs.
class HeadlessFrontend final : public Frontend {
 public:
  bool PollInput() override { return true; }
  double FrameSeconds() override { return AppSession::kFixedStep; }
  void Draw(const platform::Scene*) override {}
  void Present() override {}
  void Pace() override {}
};

// Frames a headless run without a bot plays when --frames does not say.
inline constexpr int kHeadlessFramesWithoutBot = 600;

// Plays `options` headless to its end and returns the number of levels ended: with a bot,
// its levels (then the end screen's linger) or its frames; without, its frames (600 when 0).
// Throws when a bot's levels do not end in the frames they may take.
int RunHeadless(platform::Engine& engine, SessionOptions options);

}  // namespace quillop::app
