#pragma once

#include <string>

#include "app/simulate/run_data.h"

namespace quillop::app {

// The command that plays the simulated player of `variant` with seed `seed` (a number, or a
// placeholder such as SEED) again, alone, with its play
// log on standard output; empty when the variant's scenes are tuned, which `play` does not do.
std::string ReplayCommand(const RunSettings& settings, int variant, const std::string& seed);

}  // namespace quillop::app
