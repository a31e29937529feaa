/*
 * Builds the shell command from the run's settings, naming the scene and the remote configuration
 * only where needed. For a tuned variant it returns an empty string at once, which the HTML report
 * shows as having no replay.
 */
#include "app/simulate/replay_command.h"

namespace quillop::app {

std::string ReplayCommand(const RunSettings& settings, int variant, const std::string& seed) {
  // A variant outside the lists counts as neither tuned nor remotely configured.
  const auto index = static_cast<std::size_t>(variant);
  if (index < settings.tuned.size() && settings.tuned[index]) return "";
  std::string command = "quillop play --headless --bot " + settings.bot + " --levels " +
                        std::to_string(settings.levels) + " --seed " + seed;
  if (settings.scene != "stage") command += " --scene " + settings.scene;
  if (index < settings.variants.size() && !settings.variants[index].remoteConfig.empty()) {
    command += " --remote-config '" + settings.variants[index].remoteConfig.string() + "'";
  }
  // A fresh store, as each simulated player has.
  return command + " --data-dir \"$(mktemp -d)\" --log -";
}

}  // namespace quillop::app
