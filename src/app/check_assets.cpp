#include "app/check_assets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/check_joke_lines.h"
#include "app/register_types.h"
#include "game/jokes/joke_file.h"
#include "game/progress/environment_step_bar.h"
#include "game/show/joke_level_recipe.h"
#include "framework/economy/multiplier.h"
#include "framework/levels/scenario_manager.h"
#include "framework/levels/level_recipe.h"
#include "framework/levels/level_slice.h"
#include "framework/levels/player_spawner.h"
#include "platform/data/template.h"
#include "platform/scene/scene.h"
#include "platform/core/errors.h"
#include "platform/app/engine.h"
#include "platform/physics/bullet_backend.h"
#include "platform/ui/picture_library.h"
#include "platform/ui/widgets.h"

namespace quillop::app {

namespace fs = std::filesystem;

namespace {

// Asset files by path relative to the root, without ".json", in a stable order.
std::vector<std::string> JsonFilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::string relative = fs::relative(it->path(), root).generic_string();
    relative.erase(relative.size() - 5);
    files.push_back(std::move(relative));
  }
  std::sort(files.begin(), files.end());
  return files;
}

// What the loader cannot see: a show recipe must deal something, and only jokes and heckles.
void CheckShowRecipe(const platform::DataAsset& asset) {
  const auto* recipe = dynamic_cast<const Zorvik::Quillop::JokeLevelRecipe*>(&asset);
  if (!recipe) return;
  const std::string file = asset.AssetPath() + ".json";
  if (recipe->jokeTypes.empty()) throw platform::DataError(file + ": $.fields.jokeTypes: a show recipe needs at least one item");
  for (std::size_t i = 0; i < recipe->jokeTypes.size(); ++i) {
    if (recipe->jokeTypes[i] == Zorvik::Quillop::JokeType::INVALID) {
      throw platform::DataError(file + ": $.fields.jokeTypes[" + std::to_string(i) + "]: INVALID is not an item a show can deal");
    }
  }
}

// What the loader cannot see in a runner level recipe: the limits its construction relies on, and
// slice templates that carry what the construction looks for. Each template is cloned into a
// scene that never goes live, so nothing of it runs.
class LevelRecipeCheck {
 public:
  LevelRecipeCheck(const Zorvik::LevelRecipe& recipe, platform::Engine& engine)
      : recipe_(recipe), engine_(engine), file_(recipe.AssetPath() + ".json"),
        scratch_(std::make_unique<platform::Scene>("check", engine.GetClock())) {}

  void Run() {
    try {
      recipe_.CheckLimits();
    } catch (const std::invalid_argument& e) {
      throw platform::DataError(file_ + ": " + e.what());
    }
    Spawning("startGround", recipe_.startGround);
    for (std::size_t i = 0; i < recipe_.randomStartGrounds.size(); ++i) {
      Spawning("randomStartGrounds[" + std::to_string(i) + "]", recipe_.randomStartGrounds[i]);
    }
    Slices("requireds", recipe_.requireds);
    Slices("randomSlices", recipe_.randomSlices);
    Slices("randomEndGrounds", recipe_.randomEndGrounds);
    Slices("requiredEndGrounds", recipe_.requiredEndGrounds);
    Slice("endGround", recipe_.endGround);
    Slice("startEndGround", recipe_.startEndGround);
    Slice("lastEndGround", recipe_.lastEndGround);
    if (platform::GameObject* gate = Slice("multiplier", recipe_.multiplier)) {
      if (!gate->GetComponentInChildren<Zorvik::Brimtok::Multiplier>(true)) Fail("multiplier", "gate \"" + recipe_.multiplier->AssetPath() + "\" has no Zorvik.Brimtok.Multiplier");
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw platform::DataError(file_ + ": $.fields." + field + ": " + what);
  }
  platform::GameObject* Slice(const std::string& field, const Zorvik::LevelRecipe::Slice& slice) {
    if (!slice) return nullptr;
    platform::GameObject& clone = engine_.Loader().Instantiate(*scratch_, *slice);
    const auto* marker = clone.GetComponent<Zorvik::LevelSlice>();
    if (!marker || !marker->edge) Fail(field, "slice \"" + slice->AssetPath() + "\" has no Zorvik.LevelSlice with an edge on its root");
    return &clone;
  }
  void Slices(const std::string& field, const std::vector<Zorvik::LevelRecipe::Slice>& slices) {
    for (std::size_t i = 0; i < slices.size(); ++i) Slice(field + "[" + std::to_string(i) + "]", slices[i]);
  }
  void Spawning(const std::string& field, const Zorvik::LevelRecipe::Slice& slice) {
    platform::GameObject* ground = Slice(field, slice);
    const auto* spawner = ground ? ground->GetComponentInChildren<Zorvik::PlayerSpawner>(true) : nullptr;
    if (ground && (!spawner || !spawner->spawner)) {
      Fail(field, "start ground \"" + slice->AssetPath() + "\" has no Zorvik.PlayerSpawner with a spawner");
    }
  }

  const Zorvik::LevelRecipe& recipe_;
  platform::Engine& engine_;
  std::string file_;
  std::unique_ptr<platform::Scene> scratch_;
};

void CheckLevelRecipe(const platform::DataAsset& asset, platform::Engine& engine) {
  if (const auto* recipe = dynamic_cast<const Zorvik::LevelRecipe*>(&asset)) LevelRecipeCheck(*recipe, engine).Run();
}

// Every picture a built scene names, in its images, its step bar's group pictures and its
// scenery sets' icons, must be a PNG the game can read: the window would stop at the first
// one it cannot.
void CheckPictures(const platform::Scene& scene, const std::string& file, platform::PictureLibrary& pictures) {
  const auto check = [&](const platform::GameObject& object, const std::string& name) {
    try {
      pictures.Get(name);
    } catch (const platform::DataError& e) {
      throw platform::DataError(file + ": " + object.Path() + ": picture \"" + name + "\": " + e.what());
    }
  };
  for (const platform::Image* image : scene.FindObjectsOfType<platform::Image>(true)) {
    if (!image->sprite.empty()) check(image->GetGameObject(), image->sprite);
  }
  for (const auto* bar : scene.FindObjectsOfType<Zorvik::Quillop::EnvironmentStepBar>(true)) {
    for (const std::string& icon : bar->icons) check(bar->GetGameObject(), icon);
  }
  for (const auto* scenarios : scene.FindObjectsOfType<Zorvik::ScenarioManager>(true)) {
    for (const auto& set : scenarios->scenarioSets) check(scenarios->GetGameObject(), set.icon);
  }
}

struct JokeFile {
  const char* resource;
  int recordsPerLine;
};
constexpr JokeFile kJokeFiles[] = {{"Jokes/punchline", 1}, {"Jokes/heckler", 2}};

}  // namespace

int CheckAssets(const fs::path& root, std::ostream& report, std::ostream& errors) {
  platform::EngineOptions options;
  options.assetRoot = root;
  options.makePhysics = platform::CreateBulletPhysicsWorld;
  platform::Engine engine(std::move(options));
  RegisterAllTypes(engine.Registry());
  platform::PictureLibrary pictures(engine.GetResources());
  int broken = 0;
  int scenes = 0;
  int assets = 0;
  for (const std::string& file : JsonFilesUnder(root)) {
    try {
      if (file.starts_with("scenes/")) {
        ++scenes;
        // Built, never woken: nothing of the scene runs.
        const auto scene = engine.Loader().Load(file.substr(7), engine.GetClock());
        CheckPictures(*scene, file + ".json", pictures);
      } else {
        ++assets;
        const auto asset = engine.Assets().Load(file);
        CheckShowRecipe(*asset);
        CheckLevelRecipe(*asset, engine);
      }
    } catch (const std::exception& e) {
      ++broken;
      errors << e.what() << '\n';
    }
  }
  for (const std::string& file : engine.GetResources().List("pictures", ".png")) {
    try {
      pictures.Get(file.substr(0, file.size() - 4));
      ++assets;
    } catch (const std::exception& e) {
      ++broken;
      errors << e.what() << '\n';
    }
  }
  for (const JokeFile& jokes : kJokeFiles) {
    const std::string file = engine.GetResources().TextResourcePath(jokes.resource);
    try {
      if (!engine.GetResources().Exists(file)) throw platform::DataError(file + ": no such joke file");
      std::vector<Zorvik::Quillop::Joke> records;
      Zorvik::Quillop::ReadJokeFile(engine.GetResources().LoadTextResource(jokes.resource), jokes.recordsPerLine, file,
                                    records);
      if (records.empty()) throw platform::DataError(file + ": holds no record after its header line");
      CheckJokeLines(records, jokes.recordsPerLine, file, errors);
      ++assets;
    } catch (const std::exception& e) {
      ++broken;
      errors << e.what() << '\n';
    }
  }
  report << "checked " << scenes << " scenes and " << assets << " data files: "
         << (broken == 0 ? "all good" : std::to_string(broken) + " broken") << '\n';
  return broken;
}

}  // namespace quillop::app
