#pragma once

#include <cstddef>

#include "platform/scene/component.h"

namespace platform {

class VisibilitySystem;

// Base of the components that draw their object. While enabled on an active object it is on
// the running engine's visibility list, which keeps whether the main camera saw it on the
// last frame, for renderers whose object has some other component to tell.
class Renderer : public Component {
 public:
  ~Renderer() override;

  bool IsVisible() const { return visible_; }

 protected:
  void OnEnable() override;
  // Out of the scene's view; coming back into view later is news again.
  void OnDisable() override;

 private:
  friend class VisibilitySystem;
  bool visible_ = false;
  VisibilitySystem* listedIn_ = nullptr;
  std::size_t listIndex_ = 0;
  // Whether the object has a component other than renderers, as of when it had this many.
  bool hasListeners_ = false;
  std::size_t componentsSeen_ = 0;
};

}  // namespace platform
