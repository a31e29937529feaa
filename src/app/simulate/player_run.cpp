/*
 * Plays one player on an engine of its own and turns the play log into a PlayerRecord. PlayPlayer
 * attaches an Observer before the levels start, so each event reaches See as the bot plays: READY
 * opens a level, later events fill in the newest LevelOutcome or a LineSeen, and WIN or GAME_OVER
 * closes the level. Finish then settles a last level that no claim followed, while the engine and
 * its store are still there to read.
 */
#include "app/simulate/player_run.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "app/register_types.h"
#include "app/simulate/headless_adapter.h"
#include "app/simulate/tunables.h"
#include "game/show/joke_level_manager.h"
#include "game/show/joke_level_recipe.h"
#include "platform/app/engine.h"
#include "platform/time/clock.h"
#include "platform/app/play_log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/backends/null/memory_store.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/backends/bullet/bullet_backend.h"

namespace quillop::app {

namespace {

constexpr const char* kBankKey = "_CURRENCY_";
constexpr const char* kMultiplierKey = "_Multiplier_";

// The show's items as letters, with the lowest level its recipe serves.
std::string RecipeOf(platform::Scene& scene) {
  auto* director = scene.FindObjectOfType<Zorvik::Quillop::JokeLevelManager>();
  if (!director) return "";
  const Zorvik::Quillop::JokeLevelRecipe& recipe = director->CurrentLevel();
  std::string letters;
  for (const auto kind : recipe.jokeTypes) letters += kind == Zorvik::Quillop::JokeType::HECKLE ? 'H' : 'J';
  return letters + " from " + std::to_string(recipe.Minlevel());
}

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000.0)); }

// Follows the play log: a level begins at READY and ends at WIN or GAME_OVER; its stars
// come just before the end, its claim after.
class Observer {
 public:
  Observer(platform::Engine& engine, const Tunables& tunables, PlayerRecord& record)
      : engine_(engine), tunables_(tunables), record_(record) {}

  void See(std::string_view event, int level, double t, const nlohmann::json& fields) {
    if (event == "state") {
      const std::string& state = fields.at("state").get_ref<const std::string&>();
      if (state == "READY") Begin(level, t);
      // open_ lets just the first end state after a READY set the level's length.
      if ((state == "WIN" || state == "GAME_OVER") && open_) End(t);
    } else if (event == "stars" && open_) {
      Current().stars = fields.at("stars").get<int>();
      Current().coins = fields.at("coins").get<int>();
    } else if (event == "claim" && !record_.levels.empty()) {
      // The level has already ended here, so the test is for a recorded level and not for open_.
      // The claimed reward replaces the coins noted with the stars, and claimed_ keeps Finish from
      // paying it again.
      claimed_ = true;
      record_.levels.back().coins = fields.at("reward").get<int>();
      record_.levels.back().bank = fields.at("bank").get<int>();
    } else if (event == "item" && open_) {
      Deal(fields.at("kind").get_ref<const std::string&>(), fields.at("ask").get_ref<const std::string&>());
    } else if (event == "pick" && dealt_ >= 0 && fields.at("right").get<bool>()) {
      // A right pick counts for the line dealt last. dealt_ is -1 until a level's first item, so a
      // pick before that is ignored.
      ++record_.lines[static_cast<std::size_t>(dealt_)].right;
    }
  }

  // The last level's reward is paid after the run stops: it counts as the claim would pay it.
  void Finish() {
    if (claimed_ || record_.levels.empty()) return;
    LevelOutcome& last = record_.levels.back();
    // With 40 coins, a multiplier of 3 and 100 in the store, the level ends with 120 coins and a
    // bank of 220. A stored multiplier below 1 counts as 1.
    const int multiplier = std::max(1, engine_.Store().GetInt(kMultiplierKey, 1));
    last.coins *= multiplier;
    last.bank = engine_.Store().GetInt(kBankKey, 0) + last.coins;
  }

 private:
  LevelOutcome& Current() { return record_.levels.back(); }

  void Begin(int level, double t) {
    LevelOutcome outcome;
    outcome.storedLevel = level;
    // The bank at the level's start stays its figure unless a claim or Finish replaces it.
    outcome.bank = engine_.Store().GetInt(kBankKey, 0);
    if (platform::Scene* scene = engine_.Scenes().ActiveScene()) {
      outcome.recipe = RecipeOf(*scene);
      // Done at each READY, because every level builds a new scene. The recipe has been read by
      // now, so it is the one from before the tunables.
      if (!tunables_.Empty()) tunables_.ApplyTo(*scene);
    }
    record_.levels.push_back(std::move(outcome));
    open_ = true;
    claimed_ = false;
    startedAt_ = t;
    dealt_ = -1;
  }

  void End(double t) {
    // Each end is rounded by itself, so lengths that share an end add up exactly: 1.0004 s to
    // 2.0006 s gives 2001 - 1000 = 1001.
    Current().milliseconds = Milliseconds(t) - Milliseconds(startedAt_);
    open_ = false;
  }

  void Deal(const std::string& kind, const std::string& ask) {
    // The level was added by Begin, so positions count from 1.
    const int position = static_cast<int>(record_.levels.size());
    // The tab keeps kind and ask apart in the key. The value is an index into record_.lines, which
    // stays right when that vector grows and moves its items.
    auto [it, added] = lineIndex_.try_emplace(kind + '\t' + ask, static_cast<int>(record_.lines.size()));
    if (added) {
      LineSeen seen;
      seen.kind = kind;
      seen.ask = ask;
      seen.firstLevel = position;
      record_.lines.push_back(std::move(seen));
    }
    LineSeen& line = record_.lines[static_cast<std::size_t>(it->second)];
    if (line.dealt > 0) {
      // A line dealt at positions 2, 5 and 6 has gaps 3 and 1, so shortestGap ends at 1 and levels
      // 5 and 6 each count a repeat. Two deals within one level give a gap of 0.
      const int gap = position - line.lastLevel;
      line.shortestGap = line.shortestGap < 0 ? gap : std::min(line.shortestGap, gap);
      ++Current().repeats;
    }
    ++line.dealt;
    // Set after the gap is taken, which needs the position of the previous deal.
    line.lastLevel = position;
    dealt_ = it->second;
  }

  platform::Engine& engine_;
  const Tunables& tunables_;
  PlayerRecord& record_;
  std::unordered_map<std::string, int> lineIndex_;
  bool open_ = false;
  bool claimed_ = false;
  double startedAt_ = 0;
  int dealt_ = -1;
};

}  // namespace

PlayerRecord PlayPlayer(const PlayerPlan& plan, const Tunables& tunables) {
  PlayerRecord record;
  record.variant = plan.variant;
  record.index = plan.index;
  record.seed = plan.seed;
  record.levels.reserve(static_cast<std::size_t>(plan.levels));

  platform::EngineOptions options = platform::RecordingEngineOptions();
  options.assetRoot = plan.assetRoot;
  options.seed = plan.seed;
  options.makePhysics = platform::CreateBulletPhysicsWorld;
  options.makeStore = [] { return std::make_unique<platform::MemoryStore>(); };
  options.remoteConfigFile = plan.remoteConfig;
  options.appVersion = QUILLOP_VERSION;
  // The options are moved into the engine, so each must be set before this line.
  platform::Engine engine(std::move(options));
  RegisterAllTypes(engine.Registry());
  Observer observer(engine, tunables, record);
  engine.Log().Observe([&observer](std::string_view event, int level, double t, const nlohmann::json& fields) {
    observer.See(event, level, t, fields);
  });
  PlayHeadlessLevels(engine, plan.scene, plan.bot, plan.levels, plan.seed);
  observer.Finish();
  record.gameMilliseconds = Milliseconds(engine.GetClock().RealtimeSinceStartup());
  return record;
}

}  // namespace quillop::app
