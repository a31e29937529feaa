/*
 * Turns the command line into a run and its outcome into an exit code. One function binds the
 * options to its locals, parses them, and then either stops or hands over to play, prefs, simulate
 * or the asset check. A play run settles its frontend first, then checks options and files, fills
 * the engine options, builds the engine, and passes it with the session to the terminal, window or
 * headless loop. Failures are thrown from wherever they occur and are turned into one line and a
 * code in one place at the end.
 */
#include "app/cli.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <iostream>
#include <optional>

#include "app/asset_root.h"
#include "app/check_assets.h"
#include "app/command_line_checks.h"
#include "app/headless.h"
#include "app/prefs_command.h"
#include "app/progress_bar.h"
#include "app/resident_memory.h"
#include "app/register_types.h"
#include "app/simulate/simulate_command.h"
#include "app/sound_device.h"
#include "app/usage_error.h"
#include "app/terminal/terminal_frontend.h"
#include "app/window/window_run.h"
#include "framework/data/stored_keys.h"
#include "platform/app/engine.h"
#include "platform/app/play_log.h"
#include "platform/backends/flite/flite_text_to_speech.h"
#include "platform/backends/sdl/display_probe.h"
#include "platform/backends/terminal/curses_terminal.h"
#include "platform/backends/sqlite/sqlite_store.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "platform/store/data_dir.h"
#include "platform/core/errors.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/audio/audio_output.h"
#include "platform/data/type_registry.h"

namespace quillop::app {

namespace {

constexpr int kDone = 0;
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
// Not an exit code: the command line was read and nothing was run.
constexpr int kNothingRun = -1;

// The initial values are the defaults of the command line: parsing writes a member only when its
// option is given, and capture_default_str copies the value found here into the help.
struct PlayOptions {
  bool headless = false;
  bool window = false;
  bool tui = false;
  std::string scene = "stage";
  // Passed on as it is, so an explicit --frames 0 means the same as leaving the option out.
  int frames = 0;
  std::string bot;
  int levels = 1;
  bool mute = false;
  std::string tts;  // empty: flite in a window or terminal, null headless
  std::string log;
  std::uint64_t seed = 0;
  std::string assets;
  std::string dataDir;
  std::string remoteConfig;
  bool fullscreen = false;
  bool fixedStep = false;
  std::vector<std::string> screenshotFiles;
  std::vector<double> screenshotTimes;
  std::string memorySamples;
  int sampleEvery = 500;
};

// Play and prefs both come through here, so they look in the same folder when --data-dir is left
// out.
std::filesystem::path DataDir(const std::string& given) {
  return given.empty() ? platform::DefaultDataDir() : std::filesystem::path(given);
}

// The files a run writes must spare the player's data, and the one it is told to read must be
// a file it can read; both are checked before anything is opened.
void CheckPlayFiles(const PlayOptions& options, const std::filesystem::path& dataDir) {
  // "-" is standard output and not a file, so there is nothing it could overwrite.
  if (!options.log.empty() && options.log != "-") RefuseOutputOverPlayerData(options.log, dataDir, "--log");
  if (!options.memorySamples.empty()) RefuseOutputOverPlayerData(options.memorySamples, dataDir, "--memory-samples");
  for (const std::string& file : options.screenshotFiles) RefuseOutputOverPlayerData(file, dataDir, "--screenshot");
  // Only a file named on the command line has to exist; the default one in the data folder is not
  // asked for here.
  if (!options.remoteConfig.empty()) RequireRegularFile(options.remoteConfig, "--remote-config");
}

// A run whose play log could not be written has failed, however the play went.
int Finished(platform::Engine& engine, int exitCode) {
  // Closed explicitly, before the return: if Close throws, exitCode is dropped and the handlers in
  // ReadCommandLine choose the code.
  engine.Log().Close();
  return exitCode;
}

// What every frontend's session is told by the command line.
SessionOptions SessionOptionsFor(const PlayOptions& options, std::vector<Screenshot> screenshots) {
  SessionOptions session;
  session.scene = options.scene;
  session.frames = options.frames;
  // Without a bot the member stays as SessionOptions made it, rather than becoming a bot with an
  // empty name.
  if (!options.bot.empty()) session.bot = options.bot;
  session.levels = options.levels;
  session.seed = options.seed;
  session.fixedStep = options.fixedStep;
  session.screenshots = std::move(screenshots);
  session.log = options.log;
  return session;
}

// Without a frontend named: a window where one can be opened, else this terminal, else none.
bool ChooseFrontend(PlayOptions& options) {
  if (options.headless || options.window || options.tui) return true;
  // The order decides where both would work: in a terminal on a desktop the window wins. The
  // choice is written into the options, so later tests see it as if it had been typed.
  if (platform::CanOpenDisplay()) {
    options.window = true;
  } else if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    options.tui = true;
  }
  return options.window || options.tui;
}

// `options` is a copy because ChooseFrontend writes its choice into it. The steps are ordered so
// that a run with no possible frontend, or with options that do not fit it, ends before any file
// is looked at.
int Play(PlayOptions options, const char* argv0) {
  if (!ChooseFrontend(options)) {
    std::cerr << "quillop: there is no display to open a window on and no terminal to play in; "
                 "run `quillop play --headless`\n";
    return kFailure;
  }
  // Tests the frontend chosen, not the one typed: --fullscreen alone is accepted where a display
  // made the window the choice, and refused where the terminal was chosen.
  if (!options.window && (options.fullscreen || !options.screenshotFiles.empty() || !options.screenshotTimes.empty())) {
    throw UsageError("--fullscreen, --screenshot and --at need --window");
  }
  SessionOptions session = SessionOptionsFor(options, PairScreenshots(options.screenshotFiles, options.screenshotTimes));
  // What is not assigned below keeps the value given here. With --tts null, makeSpeech is such a
  // member.
  platform::EngineOptions engineOptions = platform::RecordingEngineOptions();
  engineOptions.assetRoot = FindAssetRoot(options.assets, argv0);
  engineOptions.seed = options.seed;
  engineOptions.makePhysics = platform::CreateBulletPhysicsWorld;
  const std::filesystem::path dataDir = DataDir(options.dataDir);
  // Must come before EnsureDir, so that a refused file leaves no new data folder behind.
  CheckPlayFiles(options, dataDir);
  platform::EnsureDir(dataDir);
  engineOptions.dataDir = dataDir;
  engineOptions.appVersion = QUILLOP_VERSION;
  engineOptions.remoteConfigFile = options.remoteConfig;
  // The path is captured by value: the lambda moves into the engine with the options and carries
  // its own copy.
  engineOptions.makeStore = [dataDir] {
    return std::make_unique<platform::SqliteStore>(dataDir, Zorvik::StoredKeyTypes());
  };
  // Headless has no sound device: its speech, if made, is heard by no one.
  SoundDevice sound(!options.headless);
  // The lambda holds a reference, so `sound` must outlive the engine. It does, being declared
  // first: locals are destroyed in reverse order.
  engineOptions.makeAudio = [&sound] { return sound.MakeAudio(); };
  // A player hears every line; headless records them unless asked for the real voices.
  const std::string tts = options.tts.empty() ? (options.headless ? "null" : "flite") : options.tts;
  // Set when the engine calls makeSpeech, and null throughout with --tts null, so it has to be
  // tested before use.
  platform::FliteTextToSpeech* flite = nullptr;  // owned by the engine
  // The parser admits no names but null and flite, so whatever is not flite here is null and needs
  // no factory.
  if (tts == "flite") {
    // Headless frames take no real time, and the show waits for each answer to be heard:
    // synthesis keeps in step with the frames there, on the main thread.
    const auto threading = options.headless ? platform::SynthesisThreading::InPump : platform::SynthesisThreading::Worker;
    // Nothing is said before a window's first frame: its voices load after it.
    const auto start = options.window ? platform::SynthesisStart::OnStart : platform::SynthesisStart::Now;
    // `sink`, `threading` and `start` are copies because this block ends before the engine is
    // built. `flite` is a reference to the outer local, which is how the raw pointer gets out to
    // the window's code below.
    engineOptions.makeSpeech = [sink = sound.Speech(), threading, start,
                                &flite](const platform::Clock& clock) -> std::unique_ptr<platform::TextToSpeech> {
      auto speech = std::make_unique<platform::FliteTextToSpeech>(clock, sink, threading, start);
      flite = speech.get();
      return speech;
    };
  }
  // Holds for a terminal picked by ChooseFrontend as well as for a typed --tui.
  if (options.tui && options.log == "-") {
    throw UsageError("--tui draws on standard output: give --log a file, not -");
  }
  // The options are moved from here, so `engineOptions` must not be read afterwards.
  platform::Engine engine(std::move(engineOptions));
  // For this run only: the stored mute setting is the game's, and stays as it is.
  if (options.mute) engine.Audio().SetMasterMute(true);
  // Done once for all three frontends, before any of them runs.
  RegisterAllTypes(engine.Registry());
  // A run stopped by SIGINT, signal 2, exits with 128 + 2 = 130; every other end of the terminal
  // run gives 0.
  if (options.tui) {
    // Opened before the run starts, in step with SynthesisStart::Now, which is chosen for
    // everything but a window.
    sound.Open(std::cerr);
    // Stopped by a signal: the shell's convention, 128 + the signal.
    if (RunTerminal(engine, {std::move(session)}) == TerminalEnd::INTERRUPTED) return Finished(engine, 128 + platform::CursesTerminal::StopSignal());
    return Finished(engine, kDone);
  }
  if (options.window) {
    // The first frame waits neither for the sound device nor for the voices; nothing sounds
    // before it.
    session.afterFirstFrame = [&sound, flite] {
      sound.Open(std::cerr);
      // `flite` was copied when this lambda was made, so makeSpeech must have run by then; a
      // callback made before the engine would hold null.
      if (flite) flite->Start();
    };
    RunWindow(engine, {std::move(session), options.fullscreen});
    return Finished(engine, kDone);
  }
  // A bar only for a person watching: logs and pipes get no control characters.
  std::optional<ProgressBar> progress;
  // The bar is drawn on standard error, so that is the stream tested: redirecting standard output
  // keeps the bar, redirecting standard error drops it. Its length is the number of levels.
  if (!options.bot.empty() && ::isatty(STDERR_FILENO)) progress.emplace(std::cerr, options.levels);
  // A window or terminal run has returned by now, so the bar and the samples belong to headless
  // runs.
  std::optional<MemorySamples> samples;
  if (!options.memorySamples.empty()) samples.emplace(options.memorySamples, options.sampleEvery);
  if (progress || samples) {
    // Refers to the two optionals above, so it may be called only while Play is running. Each is
    // tested because either can be there without the other.
    session.onLevelEnded = [&](int levels) {
      if (progress) progress->Show(levels);
      if (samples) samples->LevelEnded(levels);
    };
  }
  RunHeadless(engine, std::move(session));
  return Finished(engine, kDone);
}

// What to do once the command line is read.
enum class Then { RUN, STOP };

// One line for each mistake on the command line, with where to read more.
std::string OneLineFailure(const CLI::App*, const CLI::Error& e) {
  // CLI11 calls this for real errors only; the texts of --help and --version are printed without
  // it.
  return std::string("quillop: ") + e.what() + " (see quillop --help)\n";
}

// The options live in this function's locals, so the chosen command has to run before it returns;
// `then` cuts it short after parsing. `out` and `err` take what parsing prints and the one-line
// failures, while prefs and check-assets write to std::cout themselves.
int ReadCommandLine(int argc, char** argv, Then then, std::ostream& out, std::ostream& err) {
  CLI::App cli{"Quillop: a stand-up comedy game.", "quillop"};
  cli.set_version_flag("--version", std::string("quillop ") + QUILLOP_VERSION);
  cli.require_subcommand(0, 1);
  cli.failure_message(OneLineFailure);

  PlayOptions play;
  CLI::App* playCommand = cli.add_subcommand("play", "Play the game");
  auto* modes = playCommand->add_option_group("frontend");
  modes->add_flag("--headless", play.headless, "No window and no sound: virtual time, as fast as the CPU goes");
  modes->add_flag("--window", play.window, "In a window");
  modes->add_flag("--tui", play.tui, "In this terminal");
  // None or one: two frontends together are bad usage, and none leaves the choice to
  // ChooseFrontend.
  modes->require_option(0, 1);
  playCommand->add_option("--scene", play.scene, "The scene to play")->capture_default_str();
  playCommand->add_option("--frames", play.frames,
                          "Stop after this many frames (headless default: 600, or the bot's levels; a window or terminal plays on)")
      ->check(WholeNumberFrom(0));
  playCommand->add_option("--bot", play.bot, "Let a bot play through the UI: right, wrong, random, a pattern of R and W; in a runner runner-straight or runner-avoid");
  playCommand->add_option("--levels", play.levels, "With --bot: stop after this many levels have ended")
      ->check(WholeNumberFrom(1))
      ->capture_default_str();
  playCommand->add_flag("--fullscreen", play.fullscreen, "Window: fill the screen");
  playCommand->add_flag("--fixed-step", play.fixedStep,
                        "Window or terminal: each frame advances the clock by 1/60 s, however long it took, so --at "
                        "times show the same moments on a slow machine (headless always does)");
  // A vector option would go on taking the words after it; expected(1) limits each use to one
  // value, and TakeAll keeps them all, so two uses give two files in the order typed.
  playCommand->add_option("--screenshot", play.screenshotFiles,
                          "Window: write a PNG of the window to FILE at the matching --at time (may repeat)")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  playCommand->add_option("--at", play.screenshotTimes,
                          "Window: seconds of real time since the start at which the matching --screenshot is taken")
      ->check(SecondsFromZero())
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  playCommand->add_flag("--mute", play.mute, "No sound for this run (the stored mute setting stays as it is)");
  playCommand->add_option("--tts", play.tts, "Speech backend: null (records the lines) or flite (default: flite in a window or terminal, null headless)")
      ->check(CLI::IsMember({"null", "flite"}))
      ->capture_default_str();
  playCommand->add_option("--log", play.log, "Write the play log (JSON Lines) to FILE, or - for standard output");
  playCommand->add_option("--seed", play.seed, "Seed of the shared random generator")
      ->check(Unsigned64())
      ->capture_default_str();
  playCommand->add_option("--assets", play.assets, "The game's data folder");
  playCommand->add_option("--remote-config", play.remoteConfig, "Remote configuration and A/B assignment (default: <data-dir>/remote-config.json)");
  playCommand->add_option("--memory-samples", play.memorySamples,
                           "With --bot: write the resident memory every --sample-every levels to FILE (CSV)");
  playCommand->add_option("--sample-every", play.sampleEvery, "Levels between two memory samples")
      ->check(WholeNumberFrom(1))
      ->capture_default_str();
  playCommand->add_option("--data-dir", play.dataDir, "Where the player's data is kept (default: $XDG_DATA_HOME/quillop)");

  PrefsOptions prefs;
  std::string prefsDataDir;
  CLI::App* prefsCommand = cli.add_subcommand("prefs", "Show or change the stored player data, as JSON");
  prefsCommand->add_option("--data-dir", prefsDataDir, "Where the player's data is kept");
  // A bare `quillop prefs` is bad usage, so RunPrefs is reached only with an action set by one of
  // the callbacks below.
  prefsCommand->require_subcommand(1);
  // The callbacks run inside cli.parse and do no more than note the action, so reading the command
  // line alone leaves the store untouched.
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
  // Binds each action's --data-dir to the same string, so it may stand before or after the action:
  // `prefs --data-dir D list` or `prefs list --data-dir D`. Given a filter, even an empty one,
  // get_subcommands returns the defined subcommands; without an argument it returns the parsed
  // ones, none yet. The loop must follow the last add_subcommand to reach them all.
  for (CLI::App* sub : prefsCommand->get_subcommands({})) {
    sub->add_option("--data-dir", prefsDataDir, "Where the player's data is kept");
  }

  std::string checkRoot;
  CLI::App* checkCommand = cli.add_subcommand("check-assets", "Check every scene and data file without playing");
  checkCommand->add_option("--assets", checkRoot, "The game's data folder");

  // Made before parsing because it takes the parser; after parsing it is asked whether its command
  // was chosen.
  const SimulateCommand simulate(cli);

  try {
    RefuseEmptyArguments(argc, argv);
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version arrive here as exceptions too, with code 0. CLI11 has a different
    // number for each kind of mistake; all of them become kBadUsage.
    return cli.exit(e, out, err) == 0 ? kDone : kBadUsage;
  } catch (const UsageError& e) {
    err << "quillop: " << e.what() << '\n';
    return kBadUsage;
  }
  if (then == Then::STOP) return kNothingRun;

  try {
    // An App converts to true once its subcommand has been parsed.
    if (*playCommand) return Play(play, argv[0]);
    if (*prefsCommand) {
      RunPrefs(prefs, DataDir(prefsDataDir), std::cout);
      return kDone;
    }
    if (simulate.Chosen()) return simulate.Run(argv[0]);
    if (*checkCommand) {
      const auto root = FindAssetRoot(checkRoot, argv[0]);
      // The count is not used as the exit code: a process status keeps 8 bits, so 256 broken files
      // would read as success.
      return CheckAssets(root, std::cout, std::cerr) == 0 ? kDone : kBadUsage;
    }
    // No command: play with the defaults, in whatever frontend this place allows.
    return Play(play, argv[0]);
  } catch (const platform::DataError& e) {
    err << "quillop: " << e.what() << '\n';
    return kBadUsage;
  } catch (const UsageError& e) {
    err << "quillop: " << e.what() << '\n';
    return kBadUsage;
  } catch (const std::exception& e) {
    // Must stay the last handler: they are tried in order, and this one matches everything derived
    // from std::exception.
    err << "quillop: " << e.what() << '\n';
    return kFailure;
  }
}

}  // namespace

int RunCommandLine(int argc, char** argv) { return ReadCommandLine(argc, argv, Then::RUN, std::cout, std::cerr); }

std::optional<int> ParseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  const int exitCode = ReadCommandLine(argc, argv, Then::STOP, out, err);
  // The private -1 ends here; RunCommandLine asks for RUN and so does not get it from parsing.
  if (exitCode == kNothingRun) return std::nullopt;
  return exitCode;
}

}  // namespace quillop::app
