#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/data_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class Clock;

// The movements our procedural animation can give a figure, around its rest pose.
enum class Motion {
  STILL,    // the rest pose
  SWAY,     // a slow side-to-side lean: idling
  BOUNCE,   // quick hops with a backward tilt: laughing
  SLUMP,    // sunk, head shaking: booing
  STAND,    // risen tall, arms-up bob: standing and cheering
  TALK,     // a small nod: speaking
  RUN,      // a quick bob with a forward lean: running
  FALL,     // tipped over backwards onto the ground: fallen
};

constexpr auto EnumEntries(Motion) {
  return std::array{EnumEntry<Motion>{"STILL", Motion::STILL}, EnumEntry<Motion>{"SWAY", Motion::SWAY},
                    EnumEntry<Motion>{"BOUNCE", Motion::BOUNCE}, EnumEntry<Motion>{"SLUMP", Motion::SLUMP},
                    EnumEntry<Motion>{"STAND", Motion::STAND}, EnumEntry<Motion>{"TALK", Motion::TALK},
                    EnumEntry<Motion>{"RUN", Motion::RUN}, EnumEntry<Motion>{"FALL", Motion::FALL}};
}

// One state of an animation controller: a name the game plays it by, and its movement.
struct AnimationState {
  std::string name;
  Motion motion = Motion::STILL;
  float speed = 1;  // how fast the movement runs
};

constexpr auto DataFields(AnimationState*) {
  return std::tuple{DataField{"name", &AnimationState::name}, DataField{"motion", &AnimationState::motion},
                    DataField{"speed", &AnimationState::speed}};
}

// Plays the states of a small animation controller by name or by the name's hash, moving
// its object around its rest pose: the pose it had when created, or whatever a tween or
// other code last set on the transform since the animator's own write, so the movement
// composes with them instead of undoing them. The first state plays at start.
//
// A frame's pose is worked out when the transform is next read or changed (see
// PendingPlacement), from the state and time of that frame, so it is exactly the pose the
// frame would have written; a pose no one reads before the next frame's is never worked out.
class Animator : public Component, private PendingPlacement {
 public:
  std::vector<AnimationState> states;

  // The hash a state is also known by (FNV-1a of its name).
  static std::int32_t StringToHash(std::string_view name);

  // Plays the named state from its beginning; an unknown name is an error that names it.
  void Play(std::string_view stateName);
  void Play(std::int32_t stateHash);

  const AnimationState* CurrentState() const;
  // Seconds since the current state began, in game time.
  float StateTime() const { return stateTime_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Settle(Transform& transform) override;
  void Pose(Transform& transform, std::size_t state, float stateTime);

  // Fetched as it wakes: every figure's animator reads them every frame.
  const Clock* clock_ = nullptr;
  Transform* transform_ = nullptr;
  std::size_t current_ = 0;
  float stateTime_ = 0;
  Vec3 restPosition_;
  Quat restRotation_;
  Vec3 restScale_{1, 1, 1};
  // What Pose last wrote, as the transform reads it back: a different value means someone
  // else moved the object, and that becomes the rest pose.
  Vec3 writtenPosition_;
  Quat writtenRotation_;
  Vec3 writtenScale_{1, 1, 1};
  // The pose of the last Update, until it is written.
  std::size_t posedState_ = 0;
  float posedTime_ = 0;
  bool pending_ = false;
};

}  // namespace platform
