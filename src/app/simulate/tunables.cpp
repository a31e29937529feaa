/*
 * Turns values of a remote configuration into numbers to be set on a scene's components.
 * FromRemoteConfig picks out the names that begin with a known type, checks them against the table
 * in Fields and stores each as a table index with its number. ApplyTo later looks up the same
 * index and calls that entry's setter, so reading and checking happen once, and the result can be
 * applied to many scenes.
 */
#include "app/simulate/tunables.h"

#include <charconv>
#include <functional>

#include "framework/economy/claim_button.h"
#include "game/meter/level_progression_controller.h"
#include "game/show/joke_level_manager.h"
#include "platform/core/errors.h"
#include "platform/core/float_chars.h"
#include "platform/scene/scene.h"
#include "platform/sdk/remote_config.h"

namespace quillop::app {

namespace {

using Zorvik::ClaimButton;
using Zorvik::Quillop::JokeLevelManager;
using Zorvik::Quillop::LevelProgressionController;

struct Field {
  const char* name;
  std::function<void(platform::Scene&, double)> set;
};

// Wraps a member pointer in a setter, which hides the component type so that fields of different
// types fit in one table. The cast drops the fraction where the member is an integer.
template <class T, class V>
Field Make(const char* name, V T::*member) {
  return {name, [member](platform::Scene& scene, double value) {
            for (T* component : scene.FindObjectsOfType<T>(true)) component->*member = static_cast<V>(value);
          }};
}

// Tunables hold indexes into this table, so its order must not change while the program runs.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      Make("LevelProgressionController.wrongIncrement", &LevelProgressionController::wrongIncrement),
      Make("LevelProgressionController.bucksPerStar", &LevelProgressionController::bucksPerStar),
      Make("LevelProgressionController.percentageOneStar", &LevelProgressionController::percentageOneStar),
      Make("LevelProgressionController.percentageTwoStars", &LevelProgressionController::percentageTwoStars),
      Make("LevelProgressionController.percentageThreeStars", &LevelProgressionController::percentageThreeStars),
      Make("JokeLevelManager.nextJokeDelay", &JokeLevelManager::nextJokeDelay),
      Make("ClaimButton.delayToReload", &ClaimButton::delayToReload),
  };
  return fields;
}

bool LooksLikeTunable(const std::string& name) {
  const auto dot = name.find('.');
  if (dot == std::string::npos) return false;
  const std::string type = name.substr(0, dot);
  // Must name each type that occurs in Fields: a field of a type not listed here would be passed
  // over as somebody else's value, with no error.
  return type == "LevelProgressionController" || type == "JokeLevelManager" || type == "ClaimButton";
}

}  // namespace

Tunables Tunables::FromRemoteConfig(const std::filesystem::path& remoteConfig) {
  Tunables tunables;
  if (remoteConfig.empty()) return tunables;
  const platform::RemoteConfig config = platform::ReadRemoteConfigFile(remoteConfig);
  for (const auto& [name, text] : config.values) {
    if (!LooksLikeTunable(name)) continue;
    const auto& fields = Fields();
    int found = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (name == fields[i].name) found = static_cast<int>(i);
    }
    // A known type with an unknown field is an error, so a misspelt name does not go unnoticed.
    if (found < 0) throw platform::DataError(remoteConfig.string() + ": /values/" + name + ": not a tunable field");
    double value = 0;
    const auto [end, error] = platform::ReadFloat(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: for "0.9x" reading stops at the x, and the value is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) {
      throw platform::DataError(remoteConfig.string() + ": /values/" + name + ": expected a number, got \"" + text + "\"");
    }
    tunables.values_.push_back({found, value});
  }
  return tunables;
}

void Tunables::ApplyTo(platform::Scene& scene) const {
  for (const Value& value : values_) Fields()[static_cast<std::size_t>(value.field)].set(scene, value.value);
}

}  // namespace quillop::app
