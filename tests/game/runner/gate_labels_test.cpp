#include "game/runner/gate_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/register_types.h"
#include "framework/economy/multiplier.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_queries.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "support/test_engine.h"

namespace Zorvik::Quillop {
namespace {

// The shipped runner, built: each gate in view has its multiplier written over it on screen,
// the nearest first, and the label follows the gate as the camera moves.
TEST(GateLabels, EachGateInViewShowsItsMultiplierOverIt) {
  testing_support::TestEngine engine{quillop::app::RegisterAllTypes, 1, QUILLOP_SOURCE_ASSETS};
  platform::Scene& scene = engine.Engine().Scenes().Load("runner");
  engine.Frames(40);
  std::set<std::string> values;
  for (const auto* gate : scene.FindObjectsOfType<Zorvik::Brimtok::Multiplier>()) {
    values.insert("\u00d7" + std::to_string(gate->Value()));
  }
  ASSERT_FALSE(values.empty()) << "the level has gates";
  const auto* labels = scene.Find("Canvas/Gate Labels")->GetComponent<GateLabels>();
  int shown = 0;
  for (const platform::Text* label : labels->labels) {
    if (!label->GetGameObject().ActiveSelf()) continue;
    ++shown;
    EXPECT_TRUE(values.contains(label->text)) << label->text;
  }
  ASSERT_GT(shown, 0) << "no gate is labelled";
  // The first label sits where the camera sees the nearest gate.
  const platform::Camera* camera = platform::Camera::Main();
  const Zorvik::Brimtok::Multiplier* nearest = nullptr;
  for (const auto* gate : scene.FindObjectsOfType<Zorvik::Brimtok::Multiplier>()) {
    if (!nearest || gate->GetTransform().Position().z < nearest->GetTransform().Position().z) nearest = gate;
  }
  const platform::Vec3 v =
      camera->WorldToViewportPoint(nearest->GetTransform().Position() + platform::Vec3{0, labels->height, 0});
  const platform::Vec2 at =
      labels->labels[0]->GetGameObject().GetComponent<platform::RectTransform>()->anchoredPosition;
  EXPECT_NEAR(at.x, v.x * 540, 1.0f);
  EXPECT_NEAR(at.y, v.y * 960, 1.0f);
  EXPECT_EQ(labels->labels[0]->text, "\u00d7" + std::to_string(nearest->Value()));
}

// Far off, the gates of the end (one behind the other) meet on screen: a label never covers
// another; the farther one shows once they part.
TEST(GateLabels, NoLabelCoversAnother) {
  testing_support::TestEngine engine{quillop::app::RegisterAllTypes, 1, QUILLOP_SOURCE_ASSETS};
  platform::Scene& scene = engine.Engine().Scenes().Load("runner");
  const auto* labels = scene.Find("Canvas/Gate Labels")->GetComponent<GateLabels>();
  engine.Frames(1);
  platform::GameObject* player = platform::FindWithTag(scene, "Player");
  ASSERT_NE(player, nullptr);
  int framesWithTwo = 0;
  // The player carried up the road, and the camera with it, to the end's gates and past.
  for (int frame = 0; frame < 600; frame += 5) {
    platform::Vec3 at = player->GetTransform().Position();
    player->GetTransform().SetPosition({at.x, at.y, at.z + 1.0f});
    engine.Frames(5);
    std::vector<platform::RectTransform::Rect> shown;
    for (const platform::Text* label : labels->labels) {
      if (!label->GetGameObject().ActiveSelf()) continue;
      const platform::RectTransform::Rect r = label->GetGameObject().GetComponent<platform::RectTransform>()->CanvasRect();
      for (const auto& other : shown) {
        const bool apart = r.max.x <= other.min.x || other.max.x <= r.min.x || r.max.y <= other.min.y || other.max.y <= r.min.y;
        EXPECT_TRUE(apart) << "frame " << frame << ": " << label->text << " covers another label";
      }
      shown.push_back(r);
    }
    if (shown.size() >= 2) ++framesWithTwo;
  }
  EXPECT_GT(framesWithTwo, 0) << "two gates are never labelled at once";
}

}  // namespace
}  // namespace Zorvik::Quillop
