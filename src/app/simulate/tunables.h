#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace quillop::app {

// The scene's tunable fields that a variant's remote configuration may set, named
// "Type.field" among its values (e.g. "LevelProgressionController.percentageThreeStars":
// "0.9"), so a designer can try star thresholds, coins per star and delays before
// authoring them. Values with other names are the remote configuration's own.
class Tunables {
 public:
  // Reads `remoteConfig` (none: no tunables); a DataError for a malformed file, a tunable
  // name that is not one of ours or a value that is not a number.
  static Tunables FromRemoteConfig(const std::filesystem::path& remoteConfig);

  bool Empty() const { return values_.empty(); }
  // Sets the fields on the scene's components of the named types.
  void ApplyTo(platform::Scene& scene) const;

 private:
  struct Value {
    int field = 0;
    double value = 0;
  };
  std::vector<Value> values_;
};

}  // namespace quillop::app
