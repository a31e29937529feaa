#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Engine;
}

namespace quillop::app {

// The one place the lab meets the headless frontend: a bot plays `levels` levels of `scene`
// on virtual time, exactly as `quillop play --headless --bot <bot> --levels <levels>` does.
void PlayHeadlessLevels(platform::Engine& engine, const std::string& scene, const std::string& bot, int levels,
                        std::uint64_t seed);

}  // namespace quillop::app
