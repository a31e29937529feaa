#pragma once

#include <vector>

#include "platform/core/life.h"
#include "platform/scene/component.h"

namespace platform {
class Canvas;
class Text;
}  // namespace platform

namespace Zorvik::Brimtok {
class Multiplier;
}  // namespace Zorvik::Brimtok

namespace Zorvik::Quillop {

// Writes each multiplier gate's value ("x3") over the gate on screen, with labels of the
// canvas (anchored at its lower-left corner) that follow the gates through the main
// camera: the nearest gates ahead get the labels, the others none. Far off, gates one behind
// the other meet on screen: a gate whose label would cover a nearer one's gets none until
// they part. The gates are looked up again only while none is known, as the level builds
// them once.
class GateLabels : public platform::Component {
 public:
  std::vector<platform::Text*> labels;
  platform::Canvas* canvas = nullptr;
  float height = 1.0f;  // how far above the gate's centre the label sits, in world units

 protected:
  void Update() override;

 private:
  // Whether a label of `size` at `at` (canvas units) would cover one of the first
  // `shownCount` labels, placed this frame.
  bool CoversShown(platform::Vec2 at, platform::Vec2 size, std::size_t shownCount) const;
  struct Shown {
    const Zorvik::Brimtok::Multiplier* gate = nullptr;
    int value = 0;
  };

  std::vector<platform::Ref<const Zorvik::Brimtok::Multiplier>> gates_;
  std::vector<Shown> shown_;
  int framesToSearch_ = 0;
};

}  // namespace Zorvik::Quillop
