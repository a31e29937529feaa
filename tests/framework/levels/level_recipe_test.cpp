/*
 * Builds levels straight from a recipe, without a creator or a runner scene, and compares the
 * names and positions of the slices with hand-computed layouts. The fixture starts each test from
 * the smallest valid recipe, a start and an end ground, and the tests switch on required slices,
 * random pools, the long end part or gates. Build keeps the payload so that a test can also ask
 * for the spawner. Repeat rules are checked over many builds because the picks are random, and a
 * table of broken recipes checks the error texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "framework/economy/multiplier.h"
#include "framework/levels/level_recipe_payload.h"
#include "levels_test_support.h"
#include "platform/data/asset_database.h"

namespace Zorvik {
namespace {

using platform::Vec3;
using Placement = std::vector<std::pair<std::string, Vec3>>;

class LevelRecipeTest : public levels_testing::LevelsTest {
 public:
  void SetUp() override {
    // The lengths differ so that a layout gives away which slice was placed: start 5, a 10, b 20,
    // end 8, x 3, y 7, z 11, and the gate 4.
    WriteStartGround("start", 5);
    WriteSlice("a", 10);
    WriteSlice("b", 20);
    WriteSlice("end", 8);
    WriteSlice("x", 3);
    WriteSlice("y", 7);
    WriteSlice("z", 11);
    WriteGate("gate");
    EmptyScene();
    recipe.startGround = Slice("start");
    recipe.endGround = Slice("end");
  }
  platform::GameObject& Build() {
    // The payload is held by the fixture so that it outlives this call; the next Build replaces
    // it, so read the spawner of one level before building another.
    payload = std::dynamic_pointer_cast<LevelRecipePayload>(recipe.CreateLevel());
    return *payload->LevelGameObject();
  }
  // The long end part with gates after each end ground.
  void UseGatedEnd(std::vector<std::string> required, int randomCount) {
    // useSlices selects the long end: a first end ground, the required ones, the random ones and a
    // last end ground. Without it the level closes with a single end ground.
    recipe.useSlices = true;
    recipe.startEndGround = Slice("end");
    for (const auto& name : required) recipe.requiredEndGrounds.push_back(Slice(name));
    recipe.amountOfRandomEndGrounds = randomCount;
    // A pool of one template makes the random part predictable, so whole layouts can be compared.
    recipe.randomEndGrounds = {Slice("x")};
    recipe.createMultiplier = true;
    recipe.multiplier = Slice("gate");
    recipe.lastEndGround = Slice("end");
  }
  // The random end grounds of each of `levels` builds, by name, between the first and last end ground.
  std::vector<std::vector<std::string>> RandomEndPicks(int levels) {
    std::vector<std::vector<std::string>> picks;
    for (int i = 0; i < levels; ++i) {
      const auto layout = Layout(Build());
      std::vector<std::string> names;
      // Slots 0 and 1 are the start and the first end ground, and the last slot is the last end
      // ground. With three picks the layout has 6 entries and this reads slots 2 to 4. It holds
      // only for recipes without required slices, required end grounds or gates.
      for (std::size_t s = 2; s + 1 < layout.size(); ++s) names.push_back(layout[s].first);
      picks.push_back(names);
    }
    return picks;
  }
  LevelRecipe recipe;
  std::shared_ptr<LevelRecipePayload> payload;
};

TEST_F(LevelRecipeTest, MiddleSlicesStartOnThePreviousEdgeAndTheStartGroundKeepsItsPose) {
  WriteStartGround("raised start", 5, "[0, 1, -2]");
  recipe.startGround = Slice("raised start");
  recipe.requireds = {Slice("a"), Slice("b")};
  platform::GameObject& level = Build();
  EXPECT_EQ(level.Name(), "Level");
  EXPECT_EQ(level.Parent(), nullptr);
  // The start ground's own position carries on: its edge is at -2 + 5 = 3, a ends at 13 and b at
  // 33, all at height 1.
  EXPECT_EQ(Layout(level), (Placement{{"raised start", {0, 1, -2}}, {"a", {0, 1, 3}}, {"b", {0, 1, 13}}, {"end", {0, 1, 33}}}));
  // Counts the required and random middle slices only, not the start and end grounds.
  EXPECT_EQ(recipe.Slices(), 2);
  // The spawner moves with its ground: (1.5, 0, 2) shifted by (0, 1, -2) gives (1.5, 1, 0).
  EXPECT_EQ(payload->GetPlayerSpawner()->Position(), (Vec3{1.5f, 1, 0}));
  EXPECT_EQ(&payload->Data(), payload.get());
}

TEST_F(LevelRecipeTest, RandomSlicesFollowTheRequiredOnesFromTheirPool) {
  recipe.requireds = {Slice("a")};
  recipe.random = 4;
  recipe.randomSlices = {Slice("x"), Slice("y")};
  const Placement layout = Layout(Build());
  // One start, one required, four random and one end ground make seven.
  ASSERT_EQ(layout.size(), 7u);
  EXPECT_EQ(layout[1].first, "a");
  for (std::size_t i = 2; i < 6; ++i) {
    EXPECT_TRUE(layout[i].first == "x" || layout[i].first == "y") << layout[i].first;
    const float length = layout[i].first == "x" ? 3 : 7;
    // The expected step depends on which template was picked, 3 for x and 7 for y; the last round
    // checks the end ground at index 6.
    EXPECT_EQ(layout[i + 1].second.z, layout[i].second.z + length) << i;
  }
  EXPECT_EQ(recipe.Slices(), 5);
}

TEST_F(LevelRecipeTest, GatesReadOneToNAndOnlyTheLastWins) {
  UseGatedEnd({"a", "b"}, 3);
  platform::GameObject& level = Build();
  std::vector<int> values;
  std::vector<bool> wins;
  for (auto* gate : level.GetScene().FindObjectsOfType<Brimtok::Multiplier>(true)) {
    values.push_back(gate->Value());
    wins.push_back(gate->WinOnTouch());
  }
  // The numbering runs on from the two required end grounds to the three random ones instead of
  // starting again.
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(wins, (std::vector<bool>{false, false, false, false, true}));
  // start 0..5, end 5..13, a 13..23, gate 23..27, b 27..47, gate 47..51, then x 3 + gate 4 three times.
  EXPECT_EQ(Layout(level), (Placement{{"start", {0, 0, 0}}, {"end", {0, 0, 5}}, {"a", {0, 0, 13}}, {"gate", {0, 0, 23}},
                                   {"b", {0, 0, 27}}, {"gate", {0, 0, 47}}, {"x", {0, 0, 51}}, {"gate", {0, 0, 54}},
                                   {"x", {0, 0, 58}}, {"gate", {0, 0, 61}}, {"x", {0, 0, 65}}, {"gate", {0, 0, 68}},
                                   {"end", {0, 0, 72}}}));
}

TEST_F(LevelRecipeTest, WithoutGatesTheEndGroundsFollowOneAnother) {
  UseGatedEnd({"a"}, 2);
  // The gate template stays set, so this shows that the switch alone decides whether gates are
  // made.
  recipe.createMultiplier = false;
  platform::GameObject& level = Build();
  EXPECT_TRUE(level.GetScene().FindObjectsOfType<Brimtok::Multiplier>(true).empty());
  EXPECT_EQ(Layout(level), (Placement{{"start", {0, 0, 0}}, {"end", {0, 0, 5}}, {"a", {0, 0, 13}}, {"x", {0, 0, 23}},
                                   {"x", {0, 0, 26}}, {"end", {0, 0, 29}}}));
}

TEST_F(LevelRecipeTest, TheSimpleEndMakesNoGatesWhateverCreateMultiplierSays) {
  // useSlices keeps its default here, so the level takes the simple end, where neither the gate
  // switch nor its template counts.
  recipe.createMultiplier = true;
  recipe.multiplier = Slice("gate");
  recipe.useRandomEndGround = true;
  recipe.randomEndGrounds = {Slice("y")};
  platform::GameObject& level = Build();
  EXPECT_TRUE(level.GetScene().FindObjectsOfType<Brimtok::Multiplier>(true).empty());
  // The random end ground replaces the default one, so y closes the level at 5 and no end slice
  // follows.
  EXPECT_EQ(Layout(level), (Placement{{"start", {0, 0, 0}}, {"y", {0, 0, 5}}}));
}

TEST_F(LevelRecipeTest, EmptyRandomPoolsFallBackToTheDefaultGrounds) {
  // An empty pool is no error for the start and end grounds, unlike the random middle slices,
  // where a count above zero with an empty pool is refused.
  recipe.useRandomStartGround = true;
  recipe.useRandomEndGround = true;
  EXPECT_EQ(Layout(Build()), (Placement{{"start", {0, 0, 0}}, {"end", {0, 0, 5}}}));
}

TEST_F(LevelRecipeTest, ARandomStartGroundStillHandsOverAtTheDefaultStartGroundsEdge) {
  WriteStartGround("long start", 30, "[0, 0, 0]", "[-2, 0, 9]");
  recipe.useRandomStartGround = true;
  recipe.randomStartGrounds = {Slice("long start")};
  recipe.requireds = {Slice("a")};
  platform::GameObject& level = Build();
  // The long start is 30 long, yet a begins at 5, the edge of the default start ground.
  EXPECT_EQ(Layout(level), (Placement{{"long start", {0, 0, 0}}, {"a", {0, 0, 5}}, {"end", {0, 0, 15}}}));
  // The spawner is the default start ground's, from a copy that never wakes.
  const PlayerSpawner* spawner = payload->GetPlayerSpawner();
  ASSERT_NE(spawner, nullptr);
  // The random start ground's own spawner at (-2, 0, 9) is not the one handed out.
  EXPECT_EQ(spawner->Position(), (Vec3{1.5f, 0, 2}));
  EXPECT_FALSE(spawner->GetGameObject().ActiveInHierarchy());
}

struct RepeatCase {
  const char* name;
  std::vector<std::string> pool;
  bool canRepeat;
  bool expectRepeats;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class EndGroundRepeatTest : public LevelRecipeTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(EndGroundRepeatTest, BarredRepeatsNeverPickTheSameEndGroundTwiceInARow) {
  const RepeatCase& c = GetParam();
  recipe.useSlices = true;
  recipe.startEndGround = Slice("end");
  recipe.lastEndGround = Slice("end");
  // Three picks give two neighbouring pairs per build, so 40 builds check 80 pairs.
  recipe.amountOfRandomEndGrounds = 3;
  recipe.canRepeatSlicesSequentially = c.canRepeat;
  recipe.randomEndGrounds.clear();
  for (const auto& name : c.pool) recipe.randomEndGrounds.push_back(Slice(name));
  bool repeated = false;
  std::set<std::string> seen;
  for (const auto& picks : RandomEndPicks(40)) {
    ASSERT_EQ(picks.size(), 3u);
    for (std::size_t i = 0; i < picks.size(); ++i) {
      seen.insert(picks[i]);
      // Compares within one build only; the same end ground closing one level and opening the next
      // is no repeat.
      if (i > 0 && picks[i] == picks[i - 1]) repeated = true;
    }
  }
  EXPECT_EQ(repeated, c.expectRepeats);
  // Every template gets picked: barring repeats does not starve the pool's last entry.
  EXPECT_EQ(seen, std::set<std::string>(c.pool.begin(), c.pool.end()));
}

// A pool with a single template cannot avoid repeats, so the last case expects them even though
// they are barred.
INSTANTIATE_TEST_SUITE_P(Pools, EndGroundRepeatTest,
                         ::testing::Values(RepeatCase{"two barred", {"x", "y"}, false, false},
                                           RepeatCase{"three barred", {"x", "y", "z"}, false, false},
                                           RepeatCase{"two allowed", {"x", "y"}, true, true},
                                           RepeatCase{"one barred repeats anyway", {"x"}, false, true}));

TEST_F(LevelRecipeTest, RequiredEndGroundsDoNotCountAsThePreviousPick) {
  recipe.useSlices = true;
  recipe.startEndGround = Slice("end");
  recipe.lastEndGround = Slice("end");
  // Puts x directly before the random pick; if it counted as the previous pick, only y could ever
  // follow.
  recipe.requiredEndGrounds = {Slice("x")};
  recipe.amountOfRandomEndGrounds = 1;
  recipe.canRepeatSlicesSequentially = false;
  recipe.randomEndGrounds = {Slice("x"), Slice("y")};
  bool followedByItself = false;
  for (int i = 0; i < 40 && !followedByItself; ++i) {
    const Placement layout = Layout(Build());
    // Slot 3 is the random pick, behind the start, the first end ground and the required x. One x
    // in up to 40 builds is proof enough.
    followedByItself = layout[3].first == "x";
  }
  EXPECT_TRUE(followedByItself);
}

struct BrokenCase {
  const char* name;
  // A plain function pointer suffices, since the lambdas below capture nothing; the fixture is
  // passed in so that they can fetch templates with Slice().
  void (*breakIt)(LevelRecipe&, LevelRecipeTest&);
  const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenRecipeTest : public LevelRecipeTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenRecipeTest, IsRefusedWithAMessageNamingTheLimit) {
  GetParam().breakIt(recipe, *this);
  try {
    recipe.CreateLevel();
    FAIL() << "built a broken recipe";
  } catch (const std::exception& e) {
    // The exception type is left open and only its text is compared, so cases may throw different
    // types.
    EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BrokenRecipeTest,
    ::testing::Values(
        BrokenCase{"no start ground", [](LevelRecipe& r, LevelRecipeTest&) { r.startGround = nullptr; }, "needs a startGround"},
        BrokenCase{"random slices from an empty pool", [](LevelRecipe& r, LevelRecipeTest&) { r.random = 2; },
                   "randomSlices is empty"},
        BrokenCase{"a negative random count", [](LevelRecipe& r, LevelRecipeTest&) { r.random = -1; }, "random is negative"},
        BrokenCase{"no end ground", [](LevelRecipe& r, LevelRecipeTest&) { r.endGround = nullptr; }, "needs an endGround"},
        BrokenCase{"random end grounds from an empty pool",
                   [](LevelRecipe& r, LevelRecipeTest& t) {
                     // Fills in the other grounds the long end needs and leaves the count at its
                     // default, which asks for random end grounds, so the empty pool is the only
                     // fault.
                     r.useSlices = true;
                     r.startEndGround = r.lastEndGround = t.Slice("end");
                   },
                   "randomEndGrounds is empty"},
        BrokenCase{"a repeated end ground with repeats barred",
                   [](LevelRecipe& r, LevelRecipeTest& t) {
                     r.useSlices = true;
                     r.startEndGround = r.lastEndGround = t.Slice("end");
                     r.canRepeatSlicesSequentially = false;
                     // The ban could not keep x from following x when the pool holds it twice, so
                     // the recipe is refused even though the pool has two entries.
                     r.randomEndGrounds = {t.Slice("x"), t.Slice("x")};
                   },
                   "repeats a template"},
        BrokenCase{"gates without a gate template",
                   [](LevelRecipe& r, LevelRecipeTest& t) {
                     r.useSlices = true;
                     r.startEndGround = r.lastEndGround = t.Slice("end");
                     // With no random end grounds wanted, the empty pool is no fault, and the
                     // missing gate template is the one reported.
                     r.amountOfRandomEndGrounds = 0;
                     r.createMultiplier = true;
                   },
                   "needs a multiplier"},
        BrokenCase{"a gate template without a Multiplier",
                   [](LevelRecipe& r, LevelRecipeTest& t) {
                     r.useSlices = true;
                     r.startEndGround = r.lastEndGround = t.Slice("end");
                     r.amountOfRandomEndGrounds = 1;
                     r.randomEndGrounds = {t.Slice("x")};
                     r.createMultiplier = true;
                     // The slice a is a valid template and everything else is filled in, so only
                     // its missing Multiplier can cause the error.
                     r.multiplier = t.Slice("a");
                   },
                   "has no Zorvik.Brimtok.Multiplier"},
        BrokenCase{"an empty entry in the required slices",
                   [](LevelRecipe& r, LevelRecipeTest&) { r.requireds = {nullptr}; }, "requireds holds an empty entry"}));

TEST_F(LevelRecipeTest, ASliceWithoutLevelSliceOnItsRootIsNamed) {
  // The template's root has a name and no components, so it loads but offers no length to place
  // the next slice by.
  engine.Assets().Write("templates/bare.json", R"({"template": {"name": "Bare"}})");
  recipe.requireds = {Slice("bare")};
  EXPECT_THAT([&] { Build(); }, ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("has no Zorvik.LevelSlice")));
}

}  // namespace
}  // namespace Zorvik
