#pragma once

namespace Zorvik {

// Whatever drives the player forward with an exchangeable top speed (units per second), so the
// speed progression can raise it without knowing the movement.
class IMotor {
 public:
  virtual ~IMotor() = default;
  virtual float MaxVelocity() const = 0;
  virtual void SetMaxVelocity(float velocity) = 0;
};

}  // namespace Zorvik
