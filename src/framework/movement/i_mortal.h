#pragma once

namespace Zorvik {

// Something that can die.
class IMortal {
 public:
  virtual ~IMortal() = default;
  virtual void Die() = 0;
};

}  // namespace Zorvik
