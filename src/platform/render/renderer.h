#pragma once

#include "platform/scene/component.h"

namespace platform {

class VisibilitySystem;

// Base of the components that draw their object: whether the main camera saw it on the last
// frame the visibility system ran.
class Renderer : public Component {
 public:
  bool IsVisible() const { return visible_; }

 protected:
  // Out of the scene's view; coming back into view later is news again.
  void OnDisable() override { visible_ = false; }

 private:
  friend class VisibilitySystem;
  bool visible_ = false;
};

}  // namespace platform
