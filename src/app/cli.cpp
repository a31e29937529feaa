#include "app/cli.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include <unistd.h>

#include "app/asset_root.h"
#include "app/check_assets.h"
#include "app/headless.h"
#include "app/prefs_command.h"
#include "app/progress_bar.h"
#include "app/resident_memory.h"
#include "app/register_types.h"
#include "platform/app/engine.h"
#include "platform/backends/flite/flite_text_to_speech.h"
#include "platform/backends/null/null_audio_sink.h"
#include "platform/backends/sqlite/sqlite_store.h"
#include "platform/physics/bullet_backend.h"
#include "platform/store/data_dir.h"
#include "platform/core/errors.h"

namespace quillop::app {

namespace {

constexpr int kDone = 0;
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

struct PlayOptions {
  bool headless = false;
  bool window = false;
  bool tui = false;
  std::string scene = "stage";
  int frames = 0;
  std::string bot;
  int levels = 1;
  bool mute = false;
  std::string tts = "null";
  std::string log;
  std::uint64_t seed = 0;
  std::string assets;
  std::string dataDir;
  std::string remoteConfig;
  std::string memorySamples;
  int sampleEvery = 500;
};

std::filesystem::path DataDir(const std::string& given) {
  return given.empty() ? platform::DefaultDataDir() : std::filesystem::path(given);
}

int Play(const PlayOptions& options, const char* argv0) {
  if (!options.headless) {
    std::cerr << "quillop: this build has no window or terminal frontend yet; "
                 "run `quillop play --headless`\n";
    return kFailure;
  }
  platform::EngineOptions engineOptions;
  engineOptions.assetRoot = FindAssetRoot(options.assets, argv0);
  engineOptions.seed = options.seed;
  engineOptions.makePhysics = platform::CreateBulletPhysicsWorld;
  const std::filesystem::path dataDir = DataDir(options.dataDir);
  platform::EnsureDir(dataDir);
  engineOptions.dataDir = dataDir;
  engineOptions.appVersion = QUILLOP_VERSION;
  engineOptions.remoteConfigFile = options.remoteConfig;
  engineOptions.makeStore = [dataDir] {
    return std::make_unique<platform::SqliteStore>(dataDir);
  };
  if (options.tts == "flite") {
    // Headless has no sound device: the speech is made in full and heard by no one.
    engineOptions.makeSpeech = [](const platform::Clock& clock) -> std::unique_ptr<platform::TextToSpeech> {
      return std::make_unique<platform::FliteTextToSpeech>(clock, std::make_shared<platform::NullAudioSink>(),
                                                           platform::SynthesisThreading::Worker);
    };
  }
  platform::Engine engine(std::move(engineOptions));
  RegisterAllTypes(engine.Registry());
  if (!options.log.empty()) engine.Log().Open(options.log);
  HeadlessOptions headless;
  headless.scene = options.scene;
  headless.frames = options.frames;
  if (!options.bot.empty()) headless.bot = options.bot;
  headless.levels = options.levels;
  headless.seed = options.seed;
  // A bar only for a person watching: logs and pipes get no control characters.
  std::optional<ProgressBar> progress;
  if (!options.bot.empty() && ::isatty(STDERR_FILENO)) progress.emplace(std::cerr, options.levels);
  std::optional<MemorySamples> samples;
  if (!options.memorySamples.empty()) samples.emplace(options.memorySamples, options.sampleEvery);
  if (progress || samples) {
    headless.onLevelEnded = [&](int levels) {
      if (progress) progress->Show(levels);
      if (samples) samples->LevelEnded(levels);
    };
  }
  RunHeadless(engine, headless);
  return kDone;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  CLI::App cli{"Quillop: a stand-up comedy game.", "quillop"};
  cli.set_version_flag("--version", std::string("quillop ") + QUILLOP_VERSION);
  cli.require_subcommand(0, 1);

  PlayOptions play;
  CLI::App* playCommand = cli.add_subcommand("play", "Play the game");
  auto* modes = playCommand->add_option_group("frontend");
  modes->add_flag("--headless", play.headless, "No window and no sound: virtual time, as fast as the CPU goes");
  modes->add_flag("--window", play.window, "In a window");
  modes->add_flag("--tui", play.tui, "In this terminal");
  modes->require_option(0, 1);
  playCommand->add_option("--scene", play.scene, "The scene to play")->capture_default_str();
  playCommand->add_option("--frames", play.frames, "Headless: stop after this many frames (default: 600, or the bot's levels)")
      ->check(CLI::NonNegativeNumber);
  playCommand->add_option("--bot", play.bot, "Let a bot play through the UI: right, wrong, random, or a pattern of R and W");
  playCommand->add_option("--levels", play.levels, "With --bot: stop after this many levels have ended")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  playCommand->add_flag("--mute", play.mute, "No sound for this run (the stored mute setting stays as it is)");
  playCommand->add_option("--tts", play.tts, "Speech backend: null (records the lines) or flite")
      ->check(CLI::IsMember({"null", "flite"}))
      ->capture_default_str();
  playCommand->add_option("--log", play.log, "Write the play log (JSON Lines) to FILE, or - for standard output");
  playCommand->add_option("--seed", play.seed, "Seed of the shared random generator")->capture_default_str();
  playCommand->add_option("--assets", play.assets, "The game's data folder");
  playCommand->add_option("--remote-config", play.remoteConfig, "Remote configuration and A/B assignment (default: <data-dir>/remote-config.json)");
  playCommand->add_option("--memory-samples", play.memorySamples,
                           "With --bot: write the resident memory every --sample-every levels to FILE (CSV)");
  playCommand->add_option("--sample-every", play.sampleEvery, "Levels between two memory samples")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  playCommand->add_option("--data-dir", play.dataDir, "Where the player's data is kept (default: $XDG_DATA_HOME/quillop)");

  PrefsOptions prefs;
  std::string prefsDataDir;
  CLI::App* prefsCommand = cli.add_subcommand("prefs", "Show or change the stored player data, as JSON");
  prefsCommand->add_option("--data-dir", prefsDataDir, "Where the player's data is kept");
  prefsCommand->require_subcommand(1);
  prefsCommand->add_subcommand("list", "Every stored key with its type and value")
      ->callback([&] { prefs.action = "list"; });
  CLI::App* prefsGet = prefsCommand->add_subcommand("get", "One key's value (its default when not stored)");
  prefsGet->add_option("KEY", prefs.key)->required();
  prefsGet->callback([&] { prefs.action = "get"; });
  CLI::App* prefsSet = prefsCommand->add_subcommand("set", "Store a value: a whole number, or a text for the text keys");
  prefsSet->add_option("KEY", prefs.key)->required();
  prefsSet->add_option("VALUE", prefs.value)->required();
  prefsSet->callback([&] { prefs.action = "set"; });
  prefsCommand->add_subcommand("reset", "Remove every stored key")->callback([&] { prefs.action = "reset"; });
  for (CLI::App* sub : prefsCommand->get_subcommands({})) {
    sub->add_option("--data-dir", prefsDataDir, "Where the player's data is kept");
  }

  std::string checkRoot;
  CLI::App* checkCommand = cli.add_subcommand("check-assets", "Check every scene and data file without playing");
  checkCommand->add_option("--assets", checkRoot, "The game's data folder");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? kDone : kBadUsage;
  }

  try {
    if (*playCommand) return Play(play, argv[0]);
    if (*prefsCommand) {
      RunPrefs(prefs, DataDir(prefsDataDir), std::cout);
      return kDone;
    }
    if (*checkCommand) {
      const auto root = FindAssetRoot(checkRoot, argv[0]);
      return CheckAssets(root, std::cout, std::cerr) == 0 ? kDone : kBadUsage;
    }
    std::cerr << "quillop: this build has no window or terminal frontend yet; "
                 "run `quillop play --headless`\n";
    return kFailure;
  } catch (const platform::DataError& e) {
    std::cerr << "quillop: " << e.what() << '\n';
    return kBadUsage;
  } catch (const std::invalid_argument& e) {
    std::cerr << "quillop: " << e.what() << '\n';
    return kBadUsage;
  } catch (const std::exception& e) {
    std::cerr << "quillop: " << e.what() << '\n';
    return kFailure;
  }
}

}  // namespace quillop::app
