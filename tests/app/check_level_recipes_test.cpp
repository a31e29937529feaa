/*
 * Builds an asset folder with one good level recipe and four broken ones, then checks the report
 * of check-assets. WriteBase supplies the files the check needs and the templates the recipes
 * refer to, each lacking a different part. The broken recipes use these templates in places that
 * need the part they lack, so the faults lie in the recipes and not in the templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

// A folder that passes the check but for the level recipes it is given.
void WriteBase(const TempDir& assets) {
  assets.Write("scenes/stage.json", R"({"name": "stage"})");
  assets.Write("Resources/Jokes/punchline.txt", "h\nA\tR\tW");
  assets.Write("Resources/Jokes/heckler.txt", "h\nA\tR\tW\tB\tS\tX");
  // `more` is put inside the components list right after the LevelSlice, so it must be empty or
  // begin with a comma.
  const auto slice = [&](const std::string& name, const std::string& more) {
    assets.Write("templates/" + name + ".json", R"({"template": {"name": ")" + name +
                                                    R"(", "components": [{"type": "Zorvik.LevelSlice", "fields": {"edge": "Edge"}})" +
                                                    more + R"(], "children": [{"name": "Edge", "position": [0, 0, 5]}, {"name": "Spot"}]}})");
  };
  // Its spawner refers to the Spot child that each slice has.
  slice("start", R"(, {"type": "Zorvik.PlayerSpawner", "fields": {"spawner": "Spot"}})");
  slice("plain", "");
  // A valid template without a LevelSlice, for the recipe that wrongly uses it as a slice.
  assets.Write("templates/bare.json", R"({"template": {"name": "Bare"}})");
}

TEST(CheckLevelRecipes, EachBrokenRecipeIsReportedWithItsFileAndField) {
  TempDir assets;
  WriteBase(assets);
  // Takes the inside of the fields object, without its braces.
  const auto recipe = [&](const std::string& name, const std::string& fields) {
    assets.Write("Resources/Levels/" + name + ".json", R"({"type": "Zorvik.LevelRecipe", "fields": {)" + fields + "}}");
  };
  recipe("good", R"("minLevel": 1, "startGround": "templates/start", "endGround": "templates/plain")");
  recipe("no-spawner", R"("startGround": "templates/plain", "endGround": "templates/plain")");
  // The plain slice at index 0 is good, so the message must point to index 1.
  recipe("bare-slice", R"("startGround": "templates/start", "requireds": ["templates/plain", "templates/bare"],
      "endGround": "templates/plain")");
  // Asks for two random slices but gives no list to pick from.
  recipe("empty-pool", R"("startGround": "templates/start", "random": 2, "endGround": "templates/plain")");
  // The plain template serves as the end grounds, where it is accepted, and as the multiplier,
  // where it lacks the component a gate needs.
  recipe("plain-gate", R"("startGround": "templates/start", "useSlices": true, "startEndGround": "templates/plain",
      "amountOfRandomEndGrounds": 1, "randomEndGrounds": ["templates/plain"], "createMultiplier": true,
      "multiplier": "templates/plain", "lastEndGround": "templates/plain")");

  const auto run = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(run.exitCode, 2);
  // One line for each broken recipe, so one fault must not set off further messages.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 4) << run.err;
  for (const char* expected :
       {"Resources/Levels/no-spawner.json: $.fields.startGround: start ground \"templates/plain\" has no Zorvik.PlayerSpawner",
        "Resources/Levels/bare-slice.json: $.fields.requireds[1]: slice \"templates/bare\" has no Zorvik.LevelSlice",
        "Resources/Levels/empty-pool.json: level recipe \"Resources/Levels/empty-pool\": random is above 0 but randomSlices is empty",
        "Resources/Levels/plain-gate.json: $.fields.multiplier: gate \"templates/plain\" has no Zorvik.Brimtok.Multiplier"}) {
    EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
  }
  EXPECT_EQ(run.err.find("good.json"), std::string::npos) << run.err;
}

}  // namespace
