#include "app/bot/runner_steering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/controls/runner_player.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_system.h"
#include "platform/render/screen.h"

namespace quillop::app {

namespace {

// Pixels of drag per unit of lateral distance still to go, and at most per frame: a finger
// sliding smoothly rather than jumping.
constexpr float kPixelsPerUnit = 30;
constexpr float kMaxPixelsPerFrame = 24;

}  // namespace

float RunnerSteering::ClearDistance(platform::Engine& engine, platform::Vec3 from) const {
  // A single ray misses an obstacle that the body's flank, its knees or its head would clip,
  // so the lane is as clear as the nearest hit of rays across the body's width and height.
  float clear = kLookAhead;
  for (const float up : {-kBodyHalfHeight, kBodyHalfHeight}) {
    for (const float side : {-kBodyHalfWidth, 0.0f, kBodyHalfWidth}) {
      platform::SceneHit hit;
      // Triggers are gates and pickups, never in the way.
      const bool blocked = engine.Physics().Raycast({{from.x + side, from.y + up, from.z}, {0, 0, 1}}, kLookAhead,
                                                    ~0u, platform::QueryTriggerInteraction::Ignore, hit);
      if (blocked && hit.transform && hit.transform->GetGameObject().CompareTag("BadObject")) {
        clear = std::min(clear, hit.distance);
      }
    }
  }
  return clear;
}

float RunnerSteering::ChooseLane(platform::Engine& engine, platform::Vec3 player) const {
  // Rays start from the body's centre height, just ahead of the body.
  const platform::Vec3 origin{player.x, player.y, player.z + 0.6f};
  // A lane clear for kSafeDistance is as good as an empty one: the nearest such lane wins, so
  // the bot does not cut across an obstacle close by for a lane that is only a little clearer.
  const auto worth = [](float clear) { return std::min(clear, kSafeDistance); };
  const float here = worth(ClearDistance(engine, origin));
  if (here >= kSafeDistance) return player.x;
  float best = player.x;
  float bestClear = here;
  for (float x = -kSearchHalfWidth; x <= kSearchHalfWidth + 1e-4f; x += kSearchStep) {
    const float clear = worth(ClearDistance(engine, {x, origin.y, origin.z}));
    const bool nearer = std::abs(x - player.x) < std::abs(best - player.x);
    if (clear > bestClear + 1e-3f || (clear >= bestClear - 1e-3f && nearer)) {
      best = x;
      bestClear = clear;
    }
  }
  // A sidestep past an obstacle still alongside would run into its flank: wait until it is passed.
  return SideBlocked(engine, player, best) ? player.x : best;
}

bool RunnerSteering::SideBlocked(platform::Engine& engine, platform::Vec3 player, float lane) const {
  const float way = lane - player.x;
  if (std::abs(way) < 1e-3f) return false;
  const float side = way > 0 ? 1.0f : -1.0f;
  for (const float up : {-kBodyHalfHeight, kBodyHalfHeight}) {
    for (const float along : kSideRayDepths) {
      platform::SceneHit hit;
      const platform::Vec3 from{player.x + side * kBodyRadius, player.y + up, player.z + along};
      const bool blocked = engine.Physics().Raycast({from, {side, 0, 0}}, std::abs(way) + kBodyHalfWidth - kBodyRadius,
                                                    ~0u, platform::QueryTriggerInteraction::Ignore, hit);
      if (blocked && hit.transform && hit.transform->GetGameObject().CompareTag("BadObject")) return true;
    }
  }
  return false;
}

void RunnerSteering::Tick(platform::Engine& engine, const platform::Scene& scene) {
  const platform::GameObject* player = FindRunnerPlayer(scene);
  if (!player) return;
  platform::PointerInput& pointer = engine.Pointer();
  const platform::Screen& screen = engine.GetScreen();
  if (!pressed_) {
    pointer_ = {screen.width * 0.5f, screen.height * 0.3f};
    pointer.Press(pointer_);
    pressed_ = true;
    return;
  }
  if (mode_ == Mode::STRAIGHT) return;
  const platform::Vec3 at = player->GetTransform().Position();
  const float togo = ChooseLane(engine, at) - at.x;
  const float step = std::clamp(togo * kPixelsPerUnit, -kMaxPixelsPerFrame, kMaxPixelsPerFrame);
  if (std::abs(step) < 0.5f) return;
  // Keep the finger on the screen: recentre it (a fresh press) when it reaches an edge.
  if (pointer_.x + step < 0 || pointer_.x + step > static_cast<float>(screen.width)) {
    pointer.Release(pointer_);
    pressed_ = false;
    return;
  }
  pointer_.x += step;
  pointer.Move(pointer_);
}

void RunnerSteering::Release(platform::Engine& engine) {
  if (!pressed_) return;
  engine.Pointer().Release(pointer_);
  pressed_ = false;
}

}  // namespace quillop::app
