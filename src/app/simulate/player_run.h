#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/simulate/player_record.h"

namespace quillop::app {

class Tunables;

struct PlayerPlan {
  int variant = 0;
  int index = 0;
  std::uint64_t seed = 0;
  int levels = 1;
  std::string bot;
  std::string scene;
  std::filesystem::path assetRoot;
  std::filesystem::path remoteConfig;
};

// Plays one simulated player in this process: a fresh engine on an in-memory store, the
// bot through the real scene and buttons, and what the play log told, level by level.
// Needs a process of its own (the game's services live as long as the process).
PlayerRecord PlayPlayer(const PlayerPlan& plan, const Tunables& tunables);

}  // namespace quillop::app
