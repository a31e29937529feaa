#pragma once

#include <filesystem>
#include <string>

namespace quillop::app {

// One part of the players: shard `index` (0-based) of `count` plays the players whose
// number leaves `index` when divided by `count`.
struct Shard {
  int index = 0;
  int count = 1;
  bool Holds(int player) const { return player % count == index; }
};

// "K/N" with 0 <= K < N; UsageError otherwise.
Shard ParseShard(const std::string& text);

// A configuration the players play under: the remote configuration file the engine reads
// (empty: none), and the name the report gives it.
struct Variant {
  std::string name;
  std::filesystem::path remoteConfig;
};

}  // namespace quillop::app
