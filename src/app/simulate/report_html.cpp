/*
 * Writes the balancing report as a single HTML page, straight to the stream. WriteReportHtml first
 * computes the level figures of every variant, then writes a section for each, in which Column
 * pulls one figure per level out of them for the charts. With exactly two variants a comparison
 * follows, built from the same figures. Names and other text from the run go through EscapeHtml
 * where this code writes them into markup itself.
 */
#include "app/simulate/report_html.h"

#include <cstdio>

#include "app/simulate/level_stats.h"
#include "app/simulate/replay_command.h"
#include "app/simulate/svg_charts.h"

namespace quillop::app {

namespace {

// Indexed by variant, so a report takes at most two variants.
const char* const kVariantColours[] = {"#1f6fb4", "#d9622b"};
// Indexed by number of stars; the stacked chart uses entries 1 to 3.
const char* const kStarColours[] = {"#c9c2b6", "#f2c14e", "#f08a24", "#c2410c"};

// Returns one value per level, in level order. `pick` is a plain function pointer, so a lambda
// passed here must capture nothing.
std::vector<double> Column(const std::vector<LevelStats>& stats, double (*pick)(const LevelStats&)) {
  std::vector<double> values;
  values.reserve(stats.size());
  for (const LevelStats& s : stats) values.push_back(pick(s));
  return values;
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The mean is over the players who reached the level, not over all players of the run; a level
// nobody reached gives 0 instead of a division by zero.
double MeanStars(const LevelStats& s) { return s.players > 0 ? static_cast<double>(s.starsTotal) / s.players : 0.0; }

void RecipeTable(std::ostream& out, const std::vector<LevelStats>& stats) {
  out << "<table><tr><th>levels</th><th>recipe (J joke, H heckle; from its lowest level)</th></tr>";
  // Joins neighbouring levels with the same recipe into one row: levels 1 to 3 with one recipe and
  // level 4 with another give the rows 1–3 and 4. A recipe that comes back later gets a new row.
  for (std::size_t i = 0; i < stats.size();) {
    std::size_t j = i;
    while (j + 1 < stats.size() && stats[j + 1].recipe == stats[i].recipe) ++j;
    out << "<tr><td>" << stats[i].level;
    if (j > i) out << "&ndash;" << stats[j].level;
    out << "</td><td>" << EscapeHtml(stats[i].recipe) << "</td></tr>";
    // Goes on after the last level of the joined row, so each level appears in one row.
    i = j + 1;
  }
  out << "</table>";
}

}  // namespace

void WriteReportHtml(const RunData& data, std::ostream& out) {
  const RunSettings& settings = data.settings;
  std::vector<std::vector<LevelStats>> stats;
  // Pushed in variant order, so stats[v] belongs to settings.variants[v] throughout the page.
  for (std::size_t v = 0; v < settings.variants.size(); ++v) stats.push_back(StatsOfLevels(data, static_cast<int>(v)));

  out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Quillop balancing report</title>"
         "<style>body{font-family:sans-serif;margin:16px;color:#222;background:#fafafa}"
         "section{display:inline-block;vertical-align:top;width:546px;margin-right:12px}"
         ".chart{display:block;margin:8px 0;border:1px solid #ddd}"
         "table{border-collapse:collapse;margin:8px 0}td,th{border:1px solid #ccc;padding:2px 8px;font-size:13px}"
         "code{background:#eee;padding:2px 4px;word-break:break-all}</style></head><body>\n";
  out << "<h1>Quillop balancing report</h1><p>" << settings.players << " players &times; " << settings.levels
      << " levels of <b>" << EscapeHtml(settings.scene) << "</b>, bot <b>" << EscapeHtml(settings.bot)
      << "</b>, seed " << settings.seed << ".";
  if (data.interrupted) out << " <b>Interrupted:</b> only the players that finished are counted.";
  if (!data.failures.empty()) out << " <b>" << data.failures.size() << " players failed</b> (see summary.json).";
  out << "</p>\n";

  for (std::size_t v = 0; v < stats.size(); ++v) {
    const auto& s = stats[v];
    const std::string name = settings.variants[v].name;
    out << "<section><h2>" << EscapeHtml(name) << "</h2>";
    if (!settings.variants[v].remoteConfig.empty()) {
      out << "<p>remote configuration <code>" << EscapeHtml(settings.variants[v].remoteConfig.string()) << "</code></p>";
    }
    std::vector<Series> starStack;
    // Players with 0 stars have no bar of their own, so a stack can be lower than the number of
    // players at that level.
    for (int k = 1; k <= 3; ++k) {
      starStack.push_back({std::to_string(k) + (k == 1 ? " star" : " stars"), kStarColours[k],
                           Column(s, k == 1   ? +[](const LevelStats& l) { return double(l.stars[1]); }
                                     : k == 2 ? +[](const LevelStats& l) { return double(l.stars[2]); }
                                              : +[](const LevelStats& l) { return double(l.stars[3]); })});
    }
    out << StackedBarChart("Stars per level: " + name, "players", starStack) << '\n';
    // The median is the line itself; the two columns after it are the lower and upper edge of the
    // band, in that order.
    BandSeries bank{{"bank p50 (p10-p90)", kVariantColours[v], Column(s, [](const LevelStats& l) { return double(l.bank.p50); })},
                    Column(s, [](const LevelStats& l) { return double(l.bank.p10); }),
                    Column(s, [](const LevelStats& l) { return double(l.bank.p90); })};
    out << LineChart("Coin bank over levels: " + name, "coins", {bank}) << '\n';
    // Dividing by 1000.0 rather than 1000 keeps the fraction: 12345 milliseconds are drawn as
    // 12.345 seconds.
    BandSeries length{{"seconds p50 (p10-p90)", kVariantColours[v], Column(s, [](const LevelStats& l) { return l.milliseconds.p50 / 1000.0; })},
                      Column(s, [](const LevelStats& l) { return l.milliseconds.p10 / 1000.0; }),
                      Column(s, [](const LevelStats& l) { return l.milliseconds.p90 / 1000.0; })};
    out << LineChart("Level length (game seconds): " + name, "seconds", {length}) << '\n';
    out << StackedBarChart("First repeat of a line: " + name, "players",
                           {{"players first dealt a line again", kVariantColours[v],
                             Column(s, [](const LevelStats& l) { return double(l.firstRepeats); })}})
        << '\n';
    out << "<h3>Recipes by level</h3>";
    RecipeTable(out, s);
    // SEED only fills the place of a number here: the call is made to learn whether the variant
    // can be replayed at all.
    const std::string replay = ReplayCommand(settings, static_cast<int>(v), "SEED");
    out << "<h3>Replay a player</h3>";
    if (replay.empty()) {
      out << "<p>This variant tunes the scene beyond what <code>quillop play</code> reads, so its players have no replay.</p>";
    } else {
      out << "<p>Each player's seed is in players.csv; for example:</p><ul>";
      int shown = 0;
      for (const PlayerRecord& player : data.players) {
        if (player.variant != static_cast<int>(v)) continue;
        // Stops at the fourth player of this variant, after three have been listed. Players of
        // other variants are skipped before the count.
        if (shown++ == 3) break;
        out << "<li>player " << player.index << ": <code>"
            << EscapeHtml(ReplayCommand(settings, static_cast<int>(v), std::to_string(player.seed))) << "</code></li>";
      }
      out << "</ul>";
    }
    out << "</section>\n";
  }

  if (stats.size() == 2) {
    const std::string a = settings.variants[0].name;
    const std::string b = settings.variants[1].name;
    out << "<h2>" << EscapeHtml(b) << " minus " << EscapeHtml(a) << "</h2>";
    std::vector<BandSeries> meanStars;
    for (std::size_t v = 0; v < 2; ++v) {
      // A mean has no p10 and p90 here, so both band columns stay empty.
      meanStars.push_back({{settings.variants[v].name, kVariantColours[v], Column(stats[v], MeanStars)}, {}, {}});
    }
    out << LineChart("Mean stars per level", "stars", meanStars) << '\n';
    out << "<table><tr><th>level</th><th>mean stars " << EscapeHtml(a) << "</th><th>mean stars " << EscapeHtml(b)
        << "</th><th>difference</th><th>bank p50 " << EscapeHtml(a) << "</th><th>bank p50 " << EscapeHtml(b)
        << "</th><th>difference</th></tr>";
    // Both variants have the same number of rows, because StatsOfLevels makes one for each of
    // settings.levels, even for levels nobody reached.
    for (std::size_t i = 0; i < stats[0].size(); ++i) {
      const double sa = MeanStars(stats[0][i]);
      const double sb = MeanStars(stats[1][i]);
      // The difference is taken before rounding, so it can differ in the last digit from the two
      // means beside it: 7/3 and 8/3 show as 2.333 and 2.667, with a difference of 0.333.
      out << "<tr><td>" << stats[0][i].level << "</td><td>" << Fixed(sa, 3) << "</td><td>" << Fixed(sb, 3)
          << "</td><td>" << Fixed(sb - sa, 3) << "</td><td>" << stats[0][i].bank.p50 << "</td><td>"
          << stats[1][i].bank.p50 << "</td><td>" << stats[1][i].bank.p50 - stats[0][i].bank.p50 << "</td></tr>";
    }
    out << "</table>\n";
  }
  out << "</body></html>\n";
}

}  // namespace quillop::app
