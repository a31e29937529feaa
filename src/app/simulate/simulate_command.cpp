/*
 * Plays many bot players in worker processes and reports on them, or joins the reports of shards
 * into one. Simulate checks its input, lays out one plan per player and variant, lets the pool
 * play them and collects the records in a RunData; Merge fills the same structure from the shards'
 * files. Both end with Finish and then WriteReport, so sorting and output are shared. The options
 * are stored in the object's fields during parsing, which must be over before Chosen or Run is
 * called.
 */
#include "app/simulate/simulate_command.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <iostream>
#include <set>
#include <stdexcept>
#include <thread>

#include "app/asset_root.h"
#include "app/bot/bot.h"
#include "app/simulate/player_seed.h"
#include "app/simulate/report_writer.h"
#include "app/simulate/report_tables.h"
#include "app/simulate/run_data.h"
#include "app/simulate/run_progress.h"
#include "app/simulate/summary_json.h"
#include "app/simulate/tunables.h"
#include "app/simulate/worker_pool.h"
#include "app/usage_error.h"
#include "platform/core/errors.h"
#include "platform/core/float_chars.h"

namespace quillop::app {

namespace {

constexpr int kDone = 0;
constexpr int kFailure = 1;
constexpr int kInterrupted = 128 + 2;  // the shell's convention for SIGINT

// The result goes into the run's settings as text, and Merge compares it as text: shards played
// with --skill 0.7 and --skill 0.70 count as different runs.
std::string BotFor(const std::string& bot, const std::string& skill) {
  if (!skill.empty()) {
    if (!bot.empty()) throw UsageError("give --skill or --bot, not both");
    double chance = -1;
    const auto [end, error] = platform::ReadFloat(skill.data(), skill.data() + skill.size(), chance);
    // The end check refuses trailing text, as in "0.5x", and the negated range refuses NaN too,
    // for which both comparisons are false.
    if (error != std::errc() || end != skill.data() + skill.size() || !(chance >= 0 && chance <= 1)) {
      throw UsageError("--skill takes a chance from 0 to 1, got \"" + skill + "\"");
    }
    return "skill:" + skill;
  }
  const std::string strategy = bot.empty() ? "random" : bot;
  Bot check(strategy, 0);  // throws, naming the strategies, for anything else
  return strategy;
}

// The error_code overload doesn't throw, so a path that can't be examined gets the same UsageError
// as a missing file or a folder.
std::filesystem::path ExistingFile(const std::string& flag, const std::string& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw UsageError(flag + " " + file + ": no such file");
  return file;
}

// Gives one variant, named "run", or two in the order of --compare. That order matters later: the
// summary's difference is the second minus the first.
std::vector<Variant> VariantsFor(const std::vector<std::string>& compare, const std::string& remoteConfig) {
  if (compare.empty()) {
    return {{"run", remoteConfig.empty() ? std::filesystem::path() : ExistingFile("--remote-config", remoteConfig)}};
  }
  if (!remoteConfig.empty()) throw UsageError("give --remote-config or --compare, not both");
  Variant a{std::filesystem::path(compare[0]).stem().string(), ExistingFile("--compare", compare[0])};
  Variant b{std::filesystem::path(compare[1]).stem().string(), ExistingFile("--compare", compare[1])};
  // a/base.json and b/base.json would both be called "base". The names must differ, because the
  // summary records a failed player's variant by name and ReadSummaryJson looks it up by that
  // name.
  if (a.name == b.name) {
    a.name = "A";
    b.name = "B";
  }
  return {a, b};
}

void ReportFailures(const std::vector<WorkerFailure>& failures) {
  for (const WorkerFailure& failure : failures) {
    std::cerr << "quillop: simulated player " << failure.index << " (seed " << failure.seed << ") failed: " << failure.what
              << '\n';
  }
}

}  // namespace

// CLI11 keeps references to the fields given here and fills them while parsing, so this object
// must stay in place until then; a copy's fields would stay unfilled.
SimulateCommand::SimulateCommand(CLI::App& cli) {
  command_ = cli.add_subcommand("simulate", "The balancing lab: many bot players headless, and a report of what they saw");
  // A flag given again overrides the earlier one, as scripts that add to a command expect.
  command_->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  command_->add_option("--players", players_, "Simulated players (at least 1)");
  command_->add_option("--levels", levels_, "Levels each player plays (at least 1)");
  command_->add_option("--skill", skill_, "A bot that picks the right answer with this chance, 0 to 1");
  command_->add_option("--bot", bot_, "Or a bot strategy, as for play --headless (default: random)");
  command_->add_option("--scene", scene_, "The scene to play")->check(CLI::IsMember({"stage", "runner"}))->capture_default_str();
  command_->add_option("--seed", seed_, "The run's seed; player i's seed follows from it and i")->capture_default_str();
  command_->add_option("--workers", workers_, "Worker processes (default: the number of cores)");
  command_->add_option("--shard", shard_, "Play only part K of N (0 <= K < N) of the players");
  command_->add_option("--compare", compare_, "Play every player under two remote configurations, A and B")->expected(2);
  command_->add_option("--remote-config", remoteConfig_, "The remote configuration the players get");
  command_->add_option("--assets", assets_, "The game's data folder");
  command_->add_option("--out", out_, "Where the report goes")->capture_default_str();
  command_->add_flag("--keep-going", keepGoing_, "Go on when a player's worker dies (the report lists it)");

  merge_ = command_->add_subcommand("merge", "Merge the reports of shards into one");
  merge_->add_option("DIR", mergeDirs_, "The shards' report folders")->required();
  merge_->add_option("--out", mergeOut_, "Where the merged report goes")->required();
}

bool SimulateCommand::Chosen() const { return command_->parsed(); }

// merge is a subcommand of simulate, so both count as parsed when it is given, and it has to be
// asked about first.
int SimulateCommand::Run(const char* argv0) const { return merge_->parsed() ? Merge() : Simulate(argv0); }

int SimulateCommand::Simulate(const char* argv0) const {
  // The fields for players and levels start at 0, so leaving out either flag is refused here as
  // well.
  if (players_ < 1) throw UsageError("--players must be at least 1");
  if (levels_ < 1) throw UsageError("--levels must be at least 1");
  RunSettings settings;
  settings.players = players_;
  settings.levels = levels_;
  settings.bot = BotFor(bot_, skill_);
  settings.scene = scene_;
  settings.seed = seed_;
  settings.variants = VariantsFor(compare_, remoteConfig_);
  if (!shard_.empty()) settings.shard = ParseShard(shard_);
  // 0 means that the flag wasn't given. hardware_concurrency may return 0 when it can't tell the
  // number of cores, hence the floor of 1; a negative --workers reaches the check below.
  const int workers = workers_ != 0 ? workers_ : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (workers < 1) throw UsageError("--workers must be at least 1");
  std::vector<Tunables> tunables;
  // Tunables and tuned flags get one entry per variant in the same order, so a variant's index
  // fits all three lists.
  for (const Variant& variant : settings.variants) {
    tunables.push_back(Tunables::FromRemoteConfig(variant.remoteConfig));
    settings.tuned.push_back(!tunables.back().Empty());
  }
  const std::filesystem::path assetRoot = FindAssetRoot(assets_, argv0);
  // Comes after the checks of the input, so a mistyped flag leaves no folder behind, and before
  // the first player, so a run isn't played for a report that can't be saved.
  PrepareOutputDir(out_);

  std::vector<PlayerPlan> plans;
  // Without --shard this is part 0 of 1, which holds every player.
  const Shard shard = settings.shard.value_or(Shard{});
  for (int i = 0; i < players_; ++i) {
    if (!shard.Holds(i)) continue;
    // Both variants get the same player number and seed, so a comparison sets like against like.
    // With --players 5, --shard 1/2 and two variants, players 1 and 3 are played twice each, which
    // makes 4 plans.
    for (std::size_t v = 0; v < settings.variants.size(); ++v) {
      plans.push_back({static_cast<int>(v), i, PlayerSeed(seed_, i), levels_, settings.bot, scene_, assetRoot,
                       settings.variants[v].remoteConfig});
    }
  }

  const auto start = std::chrono::steady_clock::now();
  RunData data;
  // The settings are moved away here; the plans hold their own copies of what they need, and
  // nothing below may read the local settings again.
  data.settings = std::move(settings);
  long long levelsPlayed = 0;
  double gameSeconds = 0;
  // The sums are taken before the record is moved into data, which also folds its lines into the
  // totals and frees them.
  const auto take = [&](PlayerRecord record) {
    levelsPlayed += static_cast<long long>(record.levels.size());
    gameSeconds += record.gameMilliseconds / 1000.0;
    data.Add(std::move(record));
  };
  PoolOutcome outcome;
  {
    // The inner block ends the bar's line before anything else is printed. The bar counts plans,
    // so under --compare a player counts once per variant.
    RunProgress progress(std::cerr, ::isatty(STDERR_FILENO) != 0, static_cast<int>(plans.size()), levels_);
    outcome = WorkerPool(workers).Run(plans, tunables, keepGoing_, take, [&](int done) { progress.Show(done); });
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Failures must be in place before Finish, which sorts them along with the players. The report
  // is written after an interruption or a failure too, from the players that were taken in.
  data.failures = std::move(outcome.failures);
  data.interrupted = outcome.interrupted;
  data.Finish();
  WriteReport(data, out_);
  ReportFailures(data.failures);
  // The time is cut to milliseconds, so 12.3456 s is shown as 12.345. The real time factor is game
  // seconds of all players over wall clock seconds.
  std::cout << "quillop simulate: " << data.players.size() << " of " << plans.size() << " players, " << levelsPlayed
            << " levels in " << static_cast<long long>(seconds * 1000) / 1000.0 << " s ("
            << static_cast<long long>(seconds > 0 ? levelsPlayed / seconds : 0) << " levels/s, "
            << static_cast<long long>(seconds > 0 ? gameSeconds / seconds : 0) << "x real time, " << workers
            << " workers, at most " << outcome.maxWorkerKilobytes / 1024 << " MB each); report in " << (std::filesystem::path(out_) / "report.html").string() << '\n';
  // An interruption decides the exit code even if players failed as well.
  if (data.interrupted) {
    std::cerr << "quillop: interrupted; the report counts the " << data.players.size() << " players that finished\n";
    return kInterrupted;
  }
  // With --keep-going, failed players are listed but the run still counts as done.
  return !data.failures.empty() && !keepGoing_ ? kFailure : kDone;
}

// The first folder sets the run that the others must match. Levels and line totals are read back
// from the CSV files, and the summary supplies settings, failures and the interrupted flag; its
// statistics are worked out afresh when the merged report is written.
int SimulateCommand::Merge() const {
  RunData merged;
  std::set<int> shards;
  int shardCount = 0;
  for (std::size_t d = 0; d < mergeDirs_.size(); ++d) {
    const std::filesystem::path dir = mergeDirs_[d];
    RunData part;
    ReadSummaryJson(dir / "summary.json", part);
    if (!part.settings.shard) throw platform::DataError(dir.string() + ": not the report of a shard (no --shard)");
    if (d == 0) {
      merged.settings = part.settings;
      // A merged report carries no shard, so it can't be given to merge again as one.
      merged.settings.shard.reset();
      shardCount = part.settings.shard->count;
    }
    const RunSettings& a = merged.settings;
    const RunSettings& b = part.settings;
    // Configurations are compared by name and path, not by content, so shards have to be played
    // with the same path spelling.
    const bool sameVariants = a.variants.size() == b.variants.size() && a.tuned == b.tuned &&
                              std::equal(a.variants.begin(), a.variants.end(), b.variants.begin(),
                                         [](const Variant& x, const Variant& y) {
                                           return x.name == y.name && x.remoteConfig == y.remoteConfig;
                                         });
    if (a.players != b.players || a.levels != b.levels || a.bot != b.bot || a.scene != b.scene || a.seed != b.seed ||
        !sameVariants || b.shard->count != shardCount) {
      throw platform::DataError(dir.string() + ": a shard of another run than " + mergeDirs_[0]);
    }
    // Players of a shard given twice would be counted twice in the totals.
    if (!shards.insert(b.shard->index).second) {
      throw platform::DataError(dir.string() + ": shard " + std::to_string(b.shard->index) + " is given twice");
    }
    // b refers to these settings and loses its shard here, so the shard checks have to come first.
    part.settings = merged.settings;
    ReadPlayersCsv(dir / "players.csv", part);
    ReadLinesCsv(dir / "lines.csv", part);
    for (PlayerRecord& player : part.players) merged.players.push_back(std::move(player));
    // A new key starts with nothing dealt and a gap of -1, which Add replaces with the shard's
    // values. Totals of 3 dealt from level 2 and 5 dealt from level 1 become 8 dealt from level 1.
    for (const auto& [key, totals] : part.lines) merged.lines[key].Add(totals);
    for (WorkerFailure& failure : part.failures) merged.failures.push_back(std::move(failure));
    merged.interrupted = merged.interrupted || part.interrupted;
  }
  merged.Finish();
  // Only now, so that a refused shard leaves no output folder behind.
  PrepareOutputDir(mergeOut_);
  WriteReport(merged, mergeOut_);
  std::cout << "quillop simulate merge: " << mergeDirs_.size() << " shards, " << merged.players.size()
            << " players; report in " << (std::filesystem::path(mergeOut_) / "report.html").string() << '\n';
  return kDone;
}

}  // namespace quillop::app
