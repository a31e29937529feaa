/*
 * Builds levels 1 to 12 from the assets under QUILLOP_SOURCE_ASSETS and checks that each result
 * can be played through. Play stores the level number, adopts a small scene with a game state
 * manager, a level creator and a player, and runs one frame; the test then reads the generated
 * Level object. The engine is shared by all twelve passes, while each pass gets a scene of its
 * own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/economy/multiplier.h"
#include "framework/flow/game_state_manager.h"
#include "framework/levels/level_creator.h"
#include "framework/levels/level_slice.h"
#include "levels_test_support.h"
#include "platform/physics/collider.h"
#include "platform/data/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"
#include "platform/time/clock.h"

namespace Zorvik {
namespace {

// The shipped recipes and slice templates, built level after level in a bare runner scene.
class ShippedLevelsTest : public ::testing::Test {
 public:
  platform::Scene& Play(int level) {
    // The level is stored before the scene exists, so the creator finds it as soon as it starts.
    engine.Store().SetInt("LEVEL", level);
    const auto document = nlohmann::json::parse(R"({"objects": [
      {"name": "Game", "components": [{"type": "Zorvik.GameStateManager"}]},
      {"name": "Creator", "components": [{"type": "Zorvik.LevelCreator", "fields": {"player": "Player"}}]},
      {"name": "Player", "tag": "Player", "position": [0, 1, 0]}]})");
    platform::Engine& e = engine.Engine();
    platform::Scene& scene = e.Scenes().Adopt(e.Loader().Build(document, "runner.json", "runner", e.GetClock()));
    engine.Frames(1);
    return scene;
  }
  testing_support::TestEngine engine{levels_testing::Register, 3, QUILLOP_SOURCE_ASSETS};
};

TEST_F(ShippedLevelsTest, EveryLevelIsOneUnbrokenRoadWithObstaclesAndGatesEndingInTheOnlyWinningGate) {
  int gatedLevels = 0;
  for (int level = 1; level <= 12; ++level) {
    platform::Scene& scene = Play(level);
    EXPECT_EQ(scene.Find("Game")->GetComponent<GameStateManager>()->GetGameState(), GameState::READY) << level;
    const platform::GameObject* road = scene.Find("Level");
    ASSERT_NE(road, nullptr) << level;
    // Each slice starts where the one before it ends: no gap the player could fall through.
    float edge = road->Children()[0]->GetComponent<LevelSlice>()->Witdh();
    // Witdh() is compared with the next slice's z, so it acts as the z of the far edge, not as a
    // length: a slice at 10 that is 20 long has to give 30.
    for (std::size_t i = 1; i < road->Children().size(); ++i) {
      const platform::GameObject& slice = *road->Children()[i];
      EXPECT_FLOAT_EQ(slice.GetTransform().Position().z, edge) << "level " << level << ", slice " << slice.Name();
      edge = slice.GetComponent<LevelSlice>()->Witdh();
    }
    int obstacles = 0;
    for (auto* collider : scene.FindObjectsOfType<platform::BoxCollider>()) {
      if (collider->GetGameObject().CompareTag("BadObject")) ++obstacles;
    }
    EXPECT_GT(obstacles, 0) << level;
    const auto gates = scene.FindObjectsOfType<Brimtok::Multiplier>();
    // Gates count up from 1 in the order they are found: of three gates the values are 1, 2 and 3,
    // and only the third wins. A level without gates skips this loop.
    for (std::size_t i = 0; i < gates.size(); ++i) {
      EXPECT_EQ(gates[i]->Value(), static_cast<int>(i) + 1) << level;
      EXPECT_EQ(gates[i]->WinOnTouch(), i + 1 == gates.size()) << level;
      EXPECT_TRUE(gates[i]->GetGameObject().GetComponent<platform::Collider>()->isTrigger) << level;
    }
    if (!gates.empty()) ++gatedLevels;
    EXPECT_TRUE(scene.Find("Player")->ActiveSelf()) << level;
    EXPECT_EQ(scene.Find("Player")->GetTransform().Position().y, 1) << level;
  }
  // Levels 3 to 12 make ten.
  EXPECT_GE(gatedLevels, 10) << "from level 3 on the levels end in gates";
}

}  // namespace
}  // namespace Zorvik
