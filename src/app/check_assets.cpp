#include "app/check_assets.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/check_joke_lines.h"
#include "app/register_types.h"
#include "game/jokes/joke_file.h"
#include "game/progress/environment_step_bar.h"
#include "game/show/joke_level_recipe.h"
#include "framework/economy/multiplier.h"
#include "framework/feedback/sound_mananger.h"
#include "framework/movement/animator_controller.h"
#include "framework/movement/generic_player.h"
#include "framework/levels/scenario_manager.h"
#include "framework/levels/level_recipe.h"
#include "framework/levels/level_slice.h"
#include "framework/levels/player_spawner.h"
#include "platform/data/asset_database.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template.h"
#include "platform/scene/scene.h"
#include "platform/core/errors.h"
#include "platform/animation/animator.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/utf8.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "platform/ui/picture_library.h"
#include "platform/ui/widgets.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/data/asset_database.h"
#include "platform/data/scene_loader.h"
#include "platform/data/type_registry.h"
#include "platform/resources/resources.h"
#include "platform/time/clock.h"

namespace quillop::app {

namespace fs = std::filesystem;

namespace {

// Every file under the root, by path relative to it, in a stable order; hidden files (an
// editor's or the system's) are not the game's.
std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file() && !it->path().filename().string().starts_with('.')) {
      files.push_back(fs::relative(it->path(), root).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The scenes the game plays without being told which: a missing one is broken data even
// though no file of it is there to check.
constexpr const char* kNeededScenes[] = {"stage"};

// Prints each problem on its own line and counts the broken files, each once, however many
// lines name it (a broken picture is reported by itself and by each scene that shows it).
class BrokenFiles {
 public:
  explicit BrokenFiles(std::ostream& out) : out_(out) {}
  void Report(const std::string& file, const std::string& line) {
    out_ << line << '\n';
    files_.insert(file);
  }
  std::size_t Count() const { return files_.size(); }

 private:
  std::ostream& out_;
  std::set<std::string> files_;
};

// What the loader cannot see: a show recipe must deal only jokes and heckles (that it deals
// something at all, the loader checks).
void CheckShowRecipe(const platform::DataAsset& asset) {
  const auto* recipe = dynamic_cast<const Zorvik::Quillop::JokeLevelRecipe*>(&asset);
  if (!recipe) return;
  const std::string file = asset.AssetPath() + ".json";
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
// one it cannot. A picture that is there but broken is the picture file's fault, reported
// by itself too; one that is missing is the scene's.
void CheckPictures(const platform::Scene& scene, const std::string& file, platform::PictureLibrary& pictures,
                   const platform::Resources& resources, BrokenFiles& broken) {
  const auto check = [&](const platform::GameObject& object, const std::string& name) {
    try {
      pictures.Get(name);
    } catch (const platform::DataError& e) {
      const std::string picture = name + ".png";
      bool there = false;
      try {
        there = resources.Exists(picture);
      } catch (const std::invalid_argument&) {
      }
      broken.Report(there ? picture : file,
                    file + ": " + object.Path() + ": picture \"" + name + "\": " + e.what());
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

// What a built scene must hold so that no level stops half-way: a clip for every sound, the
// fall animation of a mortal player, and a picture for every group of levels a step bar shows.
void CheckPlayNeeds(const platform::Scene& scene, const std::string& file) {
  const auto fail = [&](const platform::GameObject& object, const std::string& what) {
    throw platform::DataError(file + ": " + object.Path() + ": " + what);
  };
  for (const auto* manager : scene.FindObjectsOfType<Zorvik::SoundMananger>(true)) {
    for (std::size_t i = 0; i < manager->sounds.size(); ++i) {
      const Sound& sound = manager->sounds[i];
      if (!sound.clip) fail(manager->GetGameObject(), "sounds[" + std::to_string(i) + "] \"" + sound.name + "\" has no clip");
    }
  }
  for (const auto* player : scene.FindObjectsOfType<Zorvik::GenericPlayer>(true)) {
    const Zorvik::AnimatorController* controller = player->animatorController;
    if (!controller) continue;
    const platform::Animator* animator = controller->animator;
    const bool falls = animator && std::any_of(animator->states.begin(), animator->states.end(),
                                               [](const platform::AnimationState& s) { return s.name == "Fall"; });
    if (!falls) fail(player->GetGameObject(), "the player's animator has no state \"Fall\" to die with");
  }
  for (const auto* bar : scene.FindObjectsOfType<Zorvik::Quillop::EnvironmentStepBar>(true)) {
    if (bar->icons.empty() || bar->stepItems.empty() || bar->maxLevel < 3) continue;
    // The picture shows up to level maxLevel - 2, whose group is (maxLevel - 3) div N.
    const std::size_t needed = static_cast<std::size_t>(bar->maxLevel - 3) / bar->stepItems.size() + 1;
    if (bar->icons.size() < needed) {
      fail(bar->GetGameObject(), "icons: " + std::to_string(bar->icons.size()) + " pictures for " +
                                     std::to_string(needed) + " groups of " + std::to_string(bar->stepItems.size()) +
                                     " levels up to level " + std::to_string(bar->maxLevel));
    }
  }
}

// A template is checked as a clone in a scene that never goes live, so nothing of it runs.
void CheckTemplate(const platform::DataAsset& asset, platform::Engine& engine, platform::PictureLibrary& pictures,
                   BrokenFiles& broken) {
  const auto* source = dynamic_cast<const platform::Template*>(&asset);
  if (!source) return;
  platform::Scene scratch("check", engine.GetClock());
  engine.Loader().Instantiate(scratch, *source);
  CheckPictures(scratch, source->File(), pictures, engine.GetResources(), broken);
  CheckPlayNeeds(scratch, source->File());
}

struct JokeFile {
  const char* resource;
  int recordsPerLine;
};
constexpr JokeFile kJokeFiles[] = {{"Jokes/punchline", 1}, {"Jokes/heckler", 2}};

}  // namespace

int CheckAssets(const fs::path& root, std::ostream& report, std::ostream& errors) {
  platform::EngineOptions options = platform::RecordingEngineOptions();
  options.assetRoot = root;
  options.makePhysics = platform::CreateBulletPhysicsWorld;
  platform::Engine engine(std::move(options));
  RegisterAllTypes(engine.Registry());
  const platform::Resources& resources = engine.GetResources();
  platform::PictureLibrary pictures(resources);
  BrokenFiles broken(errors);
  int scenes = 0;
  int assets = 0;
  for (const char* scene : kNeededScenes) {
    const std::string file = platform::SceneLoader::ScenePath(scene);
    if (!fs::is_regular_file(root / file)) broken.Report(file, file + ": missing: the game plays this scene");
  }
  for (const std::string& file : FilesUnder(root)) {
    const std::string extension = fs::path(file).extension().string();
    const std::string stem = file.substr(0, file.size() - extension.size());
    const auto joke = std::find_if(std::begin(kJokeFiles), std::end(kJokeFiles), [&](const JokeFile& j) {
      return resources.TextResourcePath(j.resource) == file;
    });
    try {
      if (extension == ".json" && file.starts_with("scenes/")) {
        ++scenes;
        // Built, never woken: nothing of the scene runs.
        const auto scene = engine.Loader().Load(stem.substr(7), engine.GetClock());
        CheckPictures(*scene, file, pictures, resources, broken);
        CheckPlayNeeds(*scene, file);
      } else if (extension == ".json") {
        ++assets;
        const auto asset = engine.Assets().Load(stem);
        CheckShowRecipe(*asset);
        CheckLevelRecipe(*asset, engine);
        CheckTemplate(*asset, engine, pictures, broken);
      } else if (extension == ".png") {
        ++assets;
        pictures.Get(stem);
      } else if (extension == ".wav") {
        ++assets;
        platform::AudioClip::FromWavFile(resources, file);
      } else if (joke != std::end(kJokeFiles)) {
        ++assets;
        std::vector<Zorvik::Quillop::Joke> records;
        Zorvik::Quillop::ReadJokeFile(resources.LoadTextResource(joke->resource), joke->recordsPerLine, file, records);
        CheckJokeLines(records, joke->recordsPerLine, file, errors);
      } else if (extension == ".txt") {
        ++assets;
        const std::string text = resources.ReadText(file);
        if (platform::FindInvalidUtf8(text) != std::string::npos) throw platform::DataError(file + ": not valid UTF-8");
      } else {
        throw platform::DataError(file + ": not a kind of file the game reads (.json, .png, .wav, .txt)");
      }
    } catch (const platform::BrokenAssetError& e) {
      // The asset is reported by its own check as well.
      broken.Report(e.AssetFile(), e.what());
    } catch (const std::exception& e) {
      broken.Report(file, e.what());
    }
  }
  for (const JokeFile& jokes : kJokeFiles) {
    const std::string file = resources.TextResourcePath(jokes.resource);
    if (!resources.Exists(file)) broken.Report(file, file + ": no such joke file");
  }
  report << "checked " << scenes << " scenes and " << assets << " data files: "
         << (broken.Count() == 0 ? "all good" : std::to_string(broken.Count()) + " broken") << '\n';
  return static_cast<int>(broken.Count());
}

}  // namespace quillop::app
