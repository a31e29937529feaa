#pragma once

#include "platform/core/math.h"

namespace platform {
class Engine;
class GameObject;
class Scene;
}  // namespace platform

namespace quillop::app {

// How a bot steers a runner through the pointer, as a finger would: it never steers
// (STRAIGHT), or it looks ahead with ray casts and drags towards the lane that stays clear
// the longest (AVOID).
class RunnerSteering {
 public:
  enum class Mode { STRAIGHT, AVOID };

  explicit RunnerSteering(Mode mode) : mode_(mode) {}

  // One frame of play: finds the player (the object tagged "Player") and moves the pointer.
  void Tick(platform::Engine& engine, const platform::Scene& scene);
  // Lets go of the pointer (the level ended or the scene changed).
  void Release(platform::Engine& engine);

  // How far ahead the bot looks, and how wide it searches either side of the level's middle.
  static constexpr float kLookAhead = 14;
  static constexpr float kSearchHalfWidth = 4;
  static constexpr float kSearchStep = 0.5f;
  // How far ahead a lane must be clear for the bot to stay in it or to choose it over nearer ones.
  static constexpr float kSafeDistance = 8;
  // The box the bot keeps clear around the player's centre: the body's radius and a margin
  // sideways; low enough for a knee-high block and high enough for a head-high beam.
  static constexpr float kBodyHalfWidth = 0.65f;
  static constexpr float kBodyHalfHeight = 0.5f;
  // Sideways rays leave the body's flank at these depths (behind to ahead of its centre), where
  // an obstacle alongside would meet a sidestep.
  static constexpr float kBodyRadius = 0.55f;
  static constexpr float kSideRayDepths[] = {-0.5f, 0.5f, 1.5f};

 private:
  float ClearDistance(platform::Engine& engine, platform::Vec3 from) const;
  float ChooseLane(platform::Engine& engine, platform::Vec3 player) const;
  bool SideBlocked(platform::Engine& engine, platform::Vec3 player, float lane) const;

  Mode mode_;
  bool pressed_ = false;
  platform::Vec2 pointer_{};
};

}  // namespace quillop::app
