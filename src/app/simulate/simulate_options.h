#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quillop::app {

// One part of the players: shard `index` (0-based) of `count` plays the players whose
// number leaves `index` when divided by `count`.
struct Shard {
  int index = 0;
  int count = 1;
  bool Holds(int player) const { return player % count == index; }
};

// "K/N" with 0 <= K < N; std::invalid_argument otherwise.
Shard ParseShard(const std::string& text);

// A configuration the players play under: the remote configuration file the engine reads
// (empty: none), and the name the report gives it.
struct Variant {
  std::string name;
  std::filesystem::path remoteConfig;
};

struct SimulateOptions {
  int players = 0;
  int levels = 0;
  // The bot's strategy, as `quillop play --headless --bot` takes it.
  std::string bot = "random";
  std::string scene = "stage";
  std::uint64_t seed = 0;
  int workers = 1;
  Shard shard;
  // One variant, or the two of --compare.
  std::vector<Variant> variants;
  std::filesystem::path assets;
  std::filesystem::path out;
  bool keepGoing = false;
};

}  // namespace quillop::app
