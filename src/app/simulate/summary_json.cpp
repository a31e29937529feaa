/*
 * Writes a run's settings, statistics per variant and failures as JSON, and reads back the part
 * that a merge needs. The writer derives its figures from the players' levels through
 * StatsOfLevels; the reader skips those figures and takes only settings, the interrupted flag and
 * failures. A key the reader asks for must therefore keep its name and type in the writer.
 */
#include "app/simulate/summary_json.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/simulate/level_stats.h"
#include "app/simulate/replay_command.h"
#include "platform/core/errors.h"

namespace quillop::app {

namespace {

// Four decimals: 2.33333 becomes 23333.3, then 23333, then 2.3333.
double Rounded(double value) { return std::round(value * 10000.0) / 10000.0; }

double MeanStars(const LevelStats& s) { return s.players > 0 ? static_cast<double>(s.starsTotal) / s.players : 0.0; }

}  // namespace

// ordered_json keeps the keys in the order they are set here, so the order of these statements is
// the order in the file.
void WriteSummaryJson(const RunData& data, std::ostream& out) {
  const RunSettings& settings = data.settings;
  nlohmann::ordered_json summary;
  summary["players"] = settings.players;
  summary["levels"] = settings.levels;
  summary["bot"] = settings.bot;
  summary["scene"] = settings.scene;
  summary["seed"] = settings.seed;
  // Left out for a whole or merged run; Merge tells a shard's report by this key.
  if (settings.shard) summary["shard"] = std::to_string(settings.shard->index) + "/" + std::to_string(settings.shard->count);
  summary["interrupted"] = data.interrupted;
  std::vector<std::vector<LevelStats>> stats;
  nlohmann::ordered_json variants = nlohmann::ordered_json::array();
  for (std::size_t v = 0; v < settings.variants.size(); ++v) {
    stats.push_back(StatsOfLevels(data, static_cast<int>(v)));
    int finished = 0;
    std::vector<int> finalBank;
    long long levelsPlayed = 0;
    long long stars[4] = {0, 0, 0, 0};
    long long starsTotal = 0;
    for (const PlayerRecord& player : data.players) {
      if (player.variant != static_cast<int>(v)) continue;
      ++finished;
      // The bank after a player's last level; a player without levels is counted as finished but
      // adds no bank.
      if (!player.levels.empty()) finalBank.push_back(player.levels.back().bank);
    }
    for (const LevelStats& s : stats.back()) {
      levelsPlayed += s.players;
      starsTotal += s.starsTotal;
      for (int k = 0; k < 4; ++k) stars[k] += s.stars[k];
    }
    const Percentiles bank = PercentilesOf(std::move(finalBank));
    nlohmann::ordered_json variant;
    variant["name"] = settings.variants[v].name;
    variant["remote_config"] = settings.variants[v].remoteConfig.string();
    variant["tuned"] = static_cast<bool>(settings.tuned.at(v));
    variant["players_finished"] = finished;
    variant["levels_played"] = levelsPlayed;
    variant["stars"] = {{"1", stars[1]}, {"2", stars[2]}, {"3", stars[3]}};
    // The mean is over all levels played, not over the levels' means, so a level reached by fewer
    // players weighs less.
    variant["mean_stars"] = Rounded(levelsPlayed > 0 ? static_cast<double>(starsTotal) / levelsPlayed : 0.0);
    variant["final_bank"] = {{"p10", bank.p10}, {"p50", bank.p50}, {"p90", bank.p90}};
    const std::string replay = ReplayCommand(settings, static_cast<int>(v), "SEED");
    // An empty command becomes null, so the key is present for every variant.
    variant["replay"] = replay.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(replay);
    variants.push_back(std::move(variant));
  }
  summary["variants"] = std::move(variants);
  // Only for two variants, as the second minus the first: means of 1.85 and 2.1 give 0.25. Entries
  // are paired by position, which needs both lists to hold the same levels in the same order.
  if (stats.size() == 2) {
    nlohmann::ordered_json difference = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < stats[0].size(); ++i) {
      difference.push_back({{"level", stats[0][i].level},
                            {"mean_stars", Rounded(MeanStars(stats[1][i]) - MeanStars(stats[0][i]))},
                            {"stars_3", stats[1][i].stars[3] - stats[0][i].stars[3]},
                            {"bank_p50", stats[1][i].bank.p50 - stats[0][i].bank.p50}});
    }
    summary["difference"] = std::move(difference);
  }
  nlohmann::ordered_json failed = nlohmann::ordered_json::array();
  // The variant is written by name here, while a WorkerFailure holds its index; the reader turns
  // the name back into an index.
  for (const WorkerFailure& failure : data.failures) {
    failed.push_back({{"variant", settings.variants.at(static_cast<std::size_t>(failure.variant)).name},
                      {"player", failure.index},
                      {"seed", failure.seed},
                      {"what", failure.what}});
  }
  summary["failed"] = std::move(failed);
  out << summary.dump(2) << '\n';
}

void ReadSummaryJson(const std::filesystem::path& file, RunData& data) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw platform::DataError(file.string() + ": cannot be read");
  // A syntax error, a key that at() doesn't find and a value of the wrong type all end as one
  // DataError that names the file.
  try {
    const nlohmann::json summary = nlohmann::json::parse(in);
    RunSettings settings;
    settings.players = summary.at("players").get<int>();
    settings.levels = summary.at("levels").get<int>();
    settings.bot = summary.at("bot").get<std::string>();
    settings.scene = summary.at("scene").get<std::string>();
    settings.seed = summary.at("seed").get<std::uint64_t>();
    if (summary.contains("shard")) settings.shard = ParseShard(summary.at("shard").get<std::string>());
    for (const auto& variant : summary.at("variants")) {
      settings.variants.push_back({variant.at("name").get<std::string>(), variant.at("remote_config").get<std::string>()});
      settings.tuned.push_back(variant.at("tuned").get<bool>());
    }
    // The settings go in before the failures are read, because the lookup below searches
    // data.settings for the variant's name.
    data.settings = std::move(settings);
    data.interrupted = summary.at("interrupted").get<bool>();
    for (const auto& failure : summary.at("failed")) {
      const std::string name = failure.at("variant").get<std::string>();
      // The first variant with the name wins, so the names have to be distinct.
      int variant = 0;
      while (variant < static_cast<int>(data.settings.variants.size()) && data.settings.variants[static_cast<std::size_t>(variant)].name != name) ++variant;
      data.failures.push_back({variant, failure.at("player").get<int>(), failure.at("seed").get<std::uint64_t>(),
                               failure.at("what").get<std::string>()});
    }
  } catch (const std::exception& e) {
    throw platform::DataError(file.string() + ": not a simulation summary (" + e.what() + ")");
  }
}

}  // namespace quillop::app
