#pragma once

#include "framework/movement/movement_composition.h"

namespace Zorvik {

class TouchInputManager;

// Sideways steering from the finger's movement, kept strictly inside ±horizontalLimit: a
// step that would reach or cross the limit is dropped whole.
class PhysicHorizontalMovement : public MovementComposition {
 public:
  float velocity = 10;
  float sensibility = 10;
  float horizontalLimit = 5;
  TouchInputManager* inputManager = nullptr;

  bool CanMove() const { return canMove_; }
  void SetCanMove(bool canMove) { canMove_ = canMove; }

  platform::Vec3 Process(float deltaTime, platform::Vec3 currentPosition) override;

 protected:
  // Finds the scene's TouchInputManager.
  void Start() override;

 private:
  bool canMove_ = true;
};

}  // namespace Zorvik
