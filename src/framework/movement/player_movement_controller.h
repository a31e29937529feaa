#pragma once

#include <vector>

#include "platform/core/life.h"
#include "platform/scene/component.h"

namespace Zorvik {

class MovementController;
class MovementComposition;

// Each physics step while enabled: adds up the displacement of every movement composition
// on its object, in component order, and hands the sum to the object's movement controller.
class PlayerMovementController : public platform::Component {
 public:
  bool turnOn = false;

  bool TurnOn() const { return turnOn; }
  // Switches this component and every composition together.
  void SetTurnOn(bool on);

  MovementController* GetMovementController() const { return movementController_.Get(); }
  std::size_t MovementCount() const { return movements_.size(); }

 protected:
  // Takes the controller (required) and the compositions, then applies turnOn.
  void Awake() override;
  void FixedUpdate() override;

 private:
  // Refs: a part destroyed on its own drops out rather than dangling.
  platform::Ref<MovementController> movementController_;
  std::vector<platform::Ref<MovementComposition>> movements_;
};

}  // namespace Zorvik
