/*
 * Runs a level creator in a small runner scene and checks the whole start of a level: choosing a
 * recipe for the stored level number, building the slices, placing the player, reporting the start
 * and moving the game to ready. The fixture writes the slice templates, each test adds the recipes
 * it needs, and the creator does its work in the first frame after the load. The later tests cover
 * how it stops: quietly when no recipes exist, and with an error when none fits, when only a test
 * level is given, or when the start ground has no spawner.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/data/player_services.h"
#include "framework/economy/multiplier.h"
#include "framework/flow/game_state_manager.h"
#include "framework/levels/level_creator.h"
#include "levels_test_support.h"
#include "platform/physics/collider.h"
#include "platform/data/asset_database.h"
#include "platform/sdk/sdk_layers.h"
#include "platform/store/key_value_store.h"

namespace Zorvik {
namespace {

using platform::Vec3;

constexpr const char* kRunner = R"({"objects": [
  {"name": "Game", "components": [{"type": "Zorvik.GameStateManager"}]},
  {"name": "Creator", "components": [{"type": "Zorvik.LevelCreator", "fields": {"player": "Player"}}]},
  {"name": "Player", "tag": "Player", "position": [0, 0.5, -10], "components": [{"type": "SphereCollider"}]}]})";

// Records what OnLevelCreated delivered while it lives: the event is static and outlives the test.
struct CreatedLog {
  CreatedLog() { LevelCreator::OnLevelCreated.Subscribe<&CreatedLog::Take>(*this); }
  // The subscription is bound to this object's address; a copy would not be subscribed, yet its
  // destructor would still try to unsubscribe.
  CreatedLog(const CreatedLog&) = delete;
  CreatedLog& operator=(const CreatedLog&) = delete;
  ~CreatedLog() { LevelCreator::OnLevelCreated.Unsubscribe<&CreatedLog::Take>(*this); }
  void Take(LevelCreator& creator, ILevel& level) {
    // Only addresses are kept, so they may be compared while the scene is alive but not used after
    // it.
    senders.push_back(&creator);
    levels.push_back(&level);
  }
  std::vector<LevelCreator*> senders;
  std::vector<ILevel*> levels;
};

class LevelCreatorTest : public levels_testing::LevelsTest {
 public:
  void SetUp() override {
    // The start ground is 5 long with its spawner at (1.5, 3, 2); the other slices are 10 and 8
    // long.
    WriteStartGround("start", 5, "[0, 0, 0]", "[1.5, 3, 2]");
    WriteSlice("a", 10);
    WriteSlice("end", 8);
    WriteGate("gate");
  }
  void WriteRecipe(const std::string& file, int minLevel, const std::string& more = "") const {
    // The extra fields are pasted directly behind endGround, so the text passed in has to begin
    // with a comma.
    engine.Assets().Write("Resources/Levels/" + file + ".json",
                          R"({"type": "Zorvik.LevelRecipe", "fields": {"minLevel": )" + std::to_string(minLevel) +
                              R"(, "startGround": "templates/start", "endGround": "templates/end")" + more + "}}");
  }
  // Loads the runner scene for a stored level and runs its first frame.
  platform::Scene& Play(int level) {
    // The level is stored before the scene runs, because the creator chooses its recipe by this
    // number.
    engine.Store().SetInt("LEVEL", level);
    platform::Scene& scene = engine.LoadScene("runner", kRunner);
    engine.Frames(1);
    return scene;
  }
  static LevelCreator& Creator(platform::Scene& scene) { return *scene.Find("Creator")->GetComponent<LevelCreator>(); }
  static GameState State(platform::Scene& scene) { return scene.Find("Game")->GetComponent<GameStateManager>()->GetGameState(); }
};

TEST_F(LevelCreatorTest, BuildsTheLevelPlacesThePlayerReportsTheStartAndGetsReady) {
  // This recipe also covers level 3, so the test shows that the one with the higher minLevel is
  // preferred.
  WriteRecipe("level-01", 1);
  WriteRecipe("level-03", 3, R"(, "requireds": ["templates/a"], "useSlices": true, "startEndGround": "templates/end",
      "amountOfRandomEndGrounds": 2, "randomEndGrounds": ["templates/a"], "createMultiplier": true,
      "multiplier": "templates/gate", "lastEndGround": "templates/end")");
  CreatedLog created;

  engine.Store().SetInt("LEVEL", 3);
  // Play() is not used here, because the player has to be checked between the load and the first
  // frame.
  platform::Scene& scene = engine.LoadScene("runner", kRunner);
  platform::GameObject& player = *scene.Find("Player");
  EXPECT_FALSE(player.ActiveSelf()) << "the player waits, hidden, for its level";
  engine.Frames(1);

  platform::GameObject* level = scene.Find("Level");
  ASSERT_NE(level, nullptr);
  // Each slice starts where the last one ends: start 0 to 5, a to 15, end to 23, a to 33, gate to
  // 37, a to 47, gate to 51, and then the last end ground.
  EXPECT_EQ(Layout(*level),
            (std::vector<std::pair<std::string, Vec3>>{{"start", {0, 0, 0}}, {"a", {0, 0, 5}}, {"end", {0, 0, 15}},
                                                        {"a", {0, 0, 23}}, {"gate", {0, 0, 33}}, {"a", {0, 0, 37}},
                                                        {"gate", {0, 0, 47}}, {"end", {0, 0, 51}}}));
  const auto gates = scene.FindObjectsOfType<Brimtok::Multiplier>();
  ASSERT_EQ(gates.size(), 2u);
  EXPECT_EQ(gates[0]->Value(), 1);
  EXPECT_EQ(gates[1]->Value(), 2);
  EXPECT_EQ(dynamic_cast<platform::DataAsset*>(Creator(scene).CurrentLevelRecipe())->AssetPath(), "Resources/Levels/level-03");

  EXPECT_TRUE(player.ActiveSelf());
  // x and z come from the spawner, while the height stays the player's own: 0.5 and not the
  // spawner's 3.
  EXPECT_EQ(player.GetTransform().Position(), (Vec3{1.5f, 0.5f, 2}));

  int starts = 0;
  for (const auto& record : engine.Engine().Sdks().GameAnalytics().Records()) {
    if (record.value("status", "") == "Start") {
      ++starts;
      // The level number is padded with zeros to five digits, so 3 is reported as 00003.
      EXPECT_EQ(record["progression02"], "00003");
    }
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(created.senders, std::vector<LevelCreator*>{&Creator(scene)});
  // The event hands over the very level object that the creator keeps, not another instance.
  EXPECT_EQ(created.levels, std::vector<ILevel*>{Creator(scene).Level().get()});
  EXPECT_EQ(State(scene), GameState::READY);

  // The gates are live: touching the first stores its multiplier only, the last one wins.
  auto& body = *player.GetComponent<platform::Collider>();
  // Order matters for the stored value: the first gate writes 1, then the second overwrites it
  // with 2 and wins.
  platform::ComponentCalls::OnTriggerEnter(*gates[0], body);
  EXPECT_EQ(State(scene), GameState::READY);
  platform::ComponentCalls::OnTriggerEnter(*gates[1], body);
  EXPECT_EQ(State(scene), GameState::WIN);
  EXPECT_EQ(engine.Store().GetInt(MultiplierService::Key, 0), 2);
}

TEST_F(LevelCreatorTest, TheRecipeWithTheHighestMinLevelNotAboveTheLevelIsUsedTiesToTheFirstLoaded) {
  WriteRecipe("a-one", 1);
  WriteRecipe("b-five", 5);
  WriteRecipe("c-five-too", 5);
  WriteRecipe("d-ten", 10);
  // 4 and 9 lie just below the next recipe's minLevel and stay with the earlier one, and 250 shows
  // that the last recipe has no upper end. c-five-too is never chosen, because b-five was loaded
  // first.
  const std::pair<int, const char*> cases[] = {{1, "a-one"},  {4, "a-one"},   {5, "b-five"},
                                               {9, "b-five"}, {10, "d-ten"}, {250, "d-ten"}};
  for (const auto& [level, recipe] : cases) {
    platform::Scene& scene = Play(level);
    const auto* used = dynamic_cast<platform::DataAsset*>(Creator(scene).CurrentLevelRecipe());
    ASSERT_NE(used, nullptr) << level;
    EXPECT_EQ(used->AssetPath(), std::string("Resources/Levels/") + recipe) << "level " << level;
  }
}

TEST_F(LevelCreatorTest, WithoutRecipesNothingIsBuiltAndTheGameStaysLoading) {
  // Play already runs the first frame, so having no recipes at all passes without an exception,
  // unlike a level that none of them covers.
  platform::Scene& scene = Play(1);
  EXPECT_EQ(scene.Find("Level"), nullptr);
  EXPECT_EQ(Creator(scene).CurrentLevelRecipe(), nullptr);
  EXPECT_FALSE(scene.Find("Player")->ActiveSelf());
  EXPECT_EQ(State(scene), GameState::LOADING);
}

TEST_F(LevelCreatorTest, ALevelNoRecipeCoversIsAnError) {
  WriteRecipe("from-three", 3);
  engine.Store().SetInt("LEVEL", 2);
  engine.LoadScene("runner", kRunner);
  EXPECT_THAT([&] { engine.Frames(1); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("has a MinLevel at most 2")));
}

TEST_F(LevelCreatorTest, ATestLevelAloneBuildsNothingAndIsAnError) {
  // The recipe lies outside Resources/Levels, so the creator finds no regular recipes there, and
  // useTestLevel does not lift that requirement.
  engine.Assets().Write("recipes/test-level.json", R"({"type": "Zorvik.LevelRecipe", "fields": {
      "startGround": "templates/start", "endGround": "templates/end"}})");
  engine.LoadScene("test-level", R"({"objects": [{"name": "Game", "components": [{"type": "Zorvik.GameStateManager"}]},
    {"name": "Creator", "components": [{"type": "Zorvik.LevelCreator", "fields": {"useTestLevel": true,
      "testLevel": "recipes/test-level"}}]}]})");
  EXPECT_THAT([&] { engine.Frames(1); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("no level recipe under Resources/Levels")));
}

TEST_F(LevelCreatorTest, AStartGroundWithoutASpawnerCannotPlaceThePlayer) {
  // WriteSlice makes a ground without a spawner, which is enough to build the level but not to
  // place the player.
  WriteSlice("bare start", 5);
  engine.Assets().Write("Resources/Levels/bare.json", R"({"type": "Zorvik.LevelRecipe", "fields": {
      "minLevel": 1, "startGround": "templates/bare start", "endGround": "templates/end"}})");
  // No level is stored here, and the recipe with minLevel 1 is still chosen.
  engine.LoadScene("runner", kRunner);
  EXPECT_THAT([&] { engine.Frames(1); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("no Zorvik.PlayerSpawner")));
}

}  // namespace
}  // namespace Zorvik
