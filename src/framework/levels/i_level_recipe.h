#pragma once

#include <memory>

#include "framework/levels/i_level.h"

namespace Zorvik {

// Builds one runner level; usable from level MinLevel on.
class ILevelRecipe {
 public:
  virtual ~ILevelRecipe() = default;
  virtual int MinLevel() const = 0;
  virtual std::shared_ptr<ILevel> CreateLevel() = 0;
};

}  // namespace Zorvik
