#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/controls/scene_controls.h"
#include "app/register_types.h"
#include "app/terminal/runner_lane_map.h"
#include "app/terminal/runner_layout.h"
#include "app/terminal/runner_text_view.h"
#include "app/terminal/show_snapshot.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"

namespace {

using quillop::app::DrawLaneMap;
using quillop::app::FindRunnerPlayer;
using quillop::app::RunnerTextView;
using quillop::app::SceneControls;
using quillop::app::ShowSnapshot;
using testing_support::AllocationCounter;
using testing_support::TestEngine;

// A player at x = 0.5 with a trigger of its own; ahead of it a wall, a block turned a quarter
// around y (4 long on x, so 4 deep once turned), a 3x gate across the level inside a moved
// slice, a plain trigger; and what the map must leave out: ground under everything, an
// obstacle behind, one past the horizon, one switched off.
constexpr const char* kRunnerScene = R"({"objects": [
  {"name": "Runner", "tag": "Player", "position": [0.5, 0, 0],
   "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 2, 1]}}]},
  {"name": "Ground", "position": [0, -0.5, 10],
   "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 60]}}]},
  {"name": "Wall", "tag": "BadObject", "position": [-3, 0, 4],
   "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 1]}}]},
  {"name": "Block", "tag": "BadObject", "position": [3, 0, 2], "rotation": [0, 90, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [4, 1, 1]}}]},
  {"name": "Slice", "position": [0, 0, 6], "children": [
    {"name": "Gate", "position": [0, 0, 2],
     "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [10, 2, 0.2]}},
                    {"type": "Zorvik.Brimtok.Multiplier", "fields": {"multipler": 3}}]},
    {"name": "Pickup", "position": [-4.5, 0, 7],
     "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [0.5, 0.5, 0.5]}}]}]},
  {"name": "Behind", "tag": "BadObject", "position": [0, 0, -3],
   "components": [{"type": "BoxCollider"}]},
  {"name": "Far", "tag": "BadObject", "position": [0, 0, 30],
   "components": [{"type": "BoxCollider"}]},
  {"name": "Off", "tag": "BadObject", "active": false, "position": [0, 0, 7],
   "components": [{"type": "BoxCollider"}]}
]})";

class RunnerScene : public ::testing::Test {
 protected:
  RunnerScene() : test_(quillop::app::RegisterAllTypes) {
    scene_ = &test_.LoadScene("lanes", kRunnerScene);
    test_.Frames(1);
    player_ = FindRunnerPlayer(*scene_);
  }

  platform::GameObject& Player() { return *scene_->Find("Runner"); }

  TestEngine test_;
  platform::Scene* scene_ = nullptr;
  const platform::GameObject* player_ = nullptr;
};

std::vector<std::string> Rows(const platform::TextGrid& grid) {
  std::vector<std::string> rows;
  for (int row = 0; row < grid.Rows(); ++row) rows.push_back(grid.RowText(row));
  return rows;
}

struct LaneCase {
  const char* name;
  float playerZ;
  std::vector<std::string> rows;  // farthest first; the last is the player's
};

// Ten columns, one unit each (x from -5), and ten rows ahead of the player's.
TEST_F(RunnerScene, TheMapShowsWhatLiesAheadInItsCells) {
  ASSERT_EQ(player_, &Player());
  const std::vector<LaneCase> cases = {
      {"at_the_start", 0,
       {"", "", "====3x====", "", "", "", " ##    ##", "       ##", "       ##", "       ##", "     A ##"}},
      // The wall and the gate come nearer; the block, half passed, stays beside the player; the
      // pickup comes into view on the top row.
      {"moved_on", 3,
       {"=", "", "", "", "", "====3x====", "", "", "", " ##    ##", "     A ##"}},
      // Everything passed: only the pickup is ahead, and the far obstacle is still beyond.
      {"past_everything", 9, {"", "", "", "", "", "", "=", "", "", "", "     A"}},
  };
  platform::TextGrid map(11, 10);
  for (const LaneCase& c : cases) {
    Player().GetTransform().SetPosition({0.5f, 0, c.playerZ});
    DrawLaneMap(*scene_, Player(), map);
    EXPECT_EQ(Rows(map), c.rows) << c.name;
  }
}

// The runner's own body: a capsule of radius 0.5, so its front is half a unit ahead of its
// position. A block whose near face touches that front is what the physics crashes into: it
// is drawn on the player's row. Coins show as "o"; a gate on the player's row keeps its label
// clear of the player.
constexpr const char* kBodyScene = R"({"objects": [
  {"name": "Runner", "tag": "Player", "position": [0.5, 1, 0], "components": [{"type": "CharacterController"}]},
  {"name": "Touching", "tag": "BadObject", "position": [-3.5, 0, 1],
   "components": [{"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}]},
  {"name": "Next", "tag": "BadObject", "position": [3.5, 0, 2],
   "components": [{"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}]},
  {"name": "Coin", "position": [-1.5, 0.9, 3], "rotation": [90, 0, 0], "scale": [0.6, 0.08, 0.6],
   "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.6}},
                  {"type": "Zorvik.CollectCurrencyAction"}]},
  {"name": "Gate", "position": [0, 1, 0.5],
   "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [10, 2, 0.2]}},
                  {"type": "Zorvik.Brimtok.Multiplier", "fields": {"multipler": 2}}]}
]})";

TEST(RunnerLaneMap, RowsCountFromTheBodysFrontCoinsShowAndTheLabelStaysClearOfThePlayer) {
  TestEngine test(quillop::app::RegisterAllTypes);
  platform::Scene& scene = test.LoadScene("body", kBodyScene);
  test.Frames(1);
  platform::TextGrid map(4, 10);
  DrawLaneMap(scene, *scene.Find("Runner"), map);
  // The touching block (one deep) on the player's row and the one above; the next block a
  // row further; the coin two to three units ahead; the gate's label a row up, off the "A".
  EXPECT_EQ(Rows(map), (std::vector<std::string>{"   o", "   o    #", " #  2x  #", "=#===A===="}));
  scene.Find("Coin")->SetActive(false);
  DrawLaneMap(scene, *scene.Find("Runner"), map);
  EXPECT_EQ(map.RowText(0), "") << "a coin picked up is gone";
}

struct BoundsCase {
  const char* name;
  platform::Vec3 position;
  platform::Vec3 size;
  const char* row;  // the wall's row, four units ahead, which the block also crosses
};

TEST_F(RunnerScene, HugeOrBrokenBoundsAreClippedToTheMapOrLeftOut) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<BoundsCase> cases = {
      {"wider_than_the_level", {-3, 0, 4}, {1e30f, 1, 1}, "##########"},
      {"far_beside_the_level", {1e30f, 0, 4}, {2, 1, 1}, "       ##"},
      {"far_ahead", {-3, 0, 1e30f}, {2, 1, 1}, "       ##"},
      {"endless_along_the_lanes", {-3, 0, 4}, {2, 1, 1e30f}, " ##    ##"},
      {"not_a_number", {nan, 0, 4}, {2, 1, 1}, "       ##"},
  };
  platform::GameObject& wall = *scene_->Find("Wall");
  auto& box = *wall.GetComponent<platform::BoxCollider>();
  platform::TextGrid map(11, 10);
  for (const BoundsCase& c : cases) {
    wall.GetTransform().SetPosition(c.position);
    box.size = c.size;
    DrawLaneMap(*scene_, Player(), map);
    EXPECT_EQ(map.RowText(6), c.row) << c.name;
  }
  wall.GetTransform().SetPosition({-3, 0, 4});
  box.size = {2, 1, 1e30f};
  DrawLaneMap(*scene_, Player(), map);
  EXPECT_EQ(map.RowText(0), " ##") << "an endless wall reaches the horizon";
  EXPECT_EQ(map.RowText(10), " ##  A ##") << "and the player's row";
}

TEST_F(RunnerScene, ThePlayerMarkerFollowsItsXAndStaysOnTheMapAtTheEdges) {
  platform::TextGrid map(3, 10);
  const std::vector<std::pair<float, int>> cases = {{-5, 0}, {-0.01f, 4}, {0, 5}, {4.99f, 9}, {7, 9}, {-9, 0}};
  for (const auto& [x, col] : cases) {
    Player().GetTransform().SetPosition({x, 0, 20});
    DrawLaneMap(*scene_, Player(), map);
    EXPECT_EQ(map.At(2, col).glyph, quillop::app::kLanePlayer) << "x " << x;
  }
}

TEST(RunnerLayout, FramesTheMapWithTheHudTheWindowAndTheKeyHelp) {
  ShowSnapshot hud;
  hud.level = "Level 2";
  hud.coins = "15";
  hud.windowTexts = {"Ready?"};
  hud.hasControl = true;
  hud.control = "Play";
  platform::TextGrid map(quillop::app::LaneMapRows(24), quillop::app::kLaneColumns);
  ASSERT_EQ(map.Rows(), 21) << "twenty units ahead and the player's row";
  map.Put(0, 0, U'#');
  map.Put(20, 10, quillop::app::kLanePlayer);
  platform::TextGrid grid(24, 80);
  quillop::app::LayOutRunner(hud, map, grid);

  EXPECT_EQ(grid.RowText(0).substr(0, 7), "Level 2");
  EXPECT_EQ(grid.RowText(0).substr(80 - 9), "Coins: 15");
  EXPECT_EQ(grid.RowText(1).substr(0, 2), "|#");
  EXPECT_EQ(grid.At(1, 22).glyph, U'|');
  EXPECT_EQ(grid.RowText(21).substr(0, 12), "|          A");
  EXPECT_EQ(grid.RowText(22), "") << "a blank row between the map and the key help";
  EXPECT_EQ(grid.RowText(23), quillop::app::kRunnerKeyHelp);
  EXPECT_EQ(grid.RowText(2).substr(quillop::app::kRunnerPanelCol), "Ready?");
  EXPECT_EQ(grid.RowText(3).substr(quillop::app::kRunnerPanelCol), "[Enter] Play");
}

TEST(RunnerLayout, SmallScreensCutTheMapShortOrLeaveItOut) {
  const std::vector<std::pair<int, int>> mapRows = {{40, 21}, {24, 21}, {10, 7}, {5, 2}, {4, 0}, {1, 0}, {0, 0}};
  for (const auto& [screen, rows] : mapRows) EXPECT_EQ(quillop::app::LaneMapRows(screen), rows) << screen;
  ShowSnapshot hud;
  hud.windowTexts = {"A long title that cannot fit beside the map"};
  hud.hasControl = true;
  hud.control = "Play";
  for (const auto& [rows, cols] : std::vector<std::pair<int, int>>{{5, 80}, {24, 10}, {24, 25}, {2, 2}, {1, 1}, {0, 0}}) {
    platform::TextGrid map(quillop::app::LaneMapRows(rows), quillop::app::kLaneColumns);
    platform::TextGrid grid(rows, cols);
    EXPECT_NO_THROW(quillop::app::LayOutRunner(hud, map, grid)) << rows << "x" << cols;
  }
}

TEST_F(RunnerScene, SteadyFramesAllocateNothingWhileTheMapMoves) {
  SceneControls controls;
  RunnerTextView view;
  // The first frames size the grids and the snapshots' strings.
  for (int frame = 0; frame < 2; ++frame) view.Update(*scene_, *player_, controls, false, 24, 80);
  std::size_t allocations = 0;
  int layouts = 0;
  for (int frame = 0; frame < 20; ++frame) {
    Player().GetTransform().SetPosition({0.5f, 0, static_cast<float>(frame) * 0.5f});
    AllocationCounter counter;
    layouts += view.Update(*scene_, *player_, controls, false, 24, 80) ? 1 : 0;
    allocations += counter.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_GE(layouts, 10) << "the map moves on with the player";
  EXPECT_FALSE(view.Update(*scene_, *player_, controls, false, 24, 80)) << "a player standing still changes nothing";
  EXPECT_TRUE(view.Update(*scene_, *player_, controls, true, 24, 80)) << "muting shows";
  EXPECT_TRUE(view.Update(*scene_, *player_, controls, true, 20, 80)) << "a new size lays out again";
  EXPECT_EQ(view.Grid().RowText(19), quillop::app::kRunnerKeyHelp);
}

}  // namespace
