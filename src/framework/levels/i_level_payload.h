#pragma once

namespace Zorvik {

// Typed access to what a recipe produced.
template <class T>
class ILevelPayload {
 public:
  virtual ~ILevelPayload() = default;
  virtual T& Data() = 0;
};

}  // namespace Zorvik
