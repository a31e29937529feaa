#pragma once

#include <cstdint>

namespace quillop::app {

// The seed of simulated player `index` in a run seeded with `runSeed`: from those two alone,
// so a player plays the same show whichever worker, shard or machine plays it, and
// `quillop play --headless --seed <it>` replays it.
std::uint64_t PlayerSeed(std::uint64_t runSeed, int index);

}  // namespace quillop::app
