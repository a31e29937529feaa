#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/life.h"

namespace platform {
class GameObject;
class Scene;
class Text;
}  // namespace platform

namespace Zorvik {
class CurrencyDisplayView;
class GameWindow;
class LevelDisplayerView;
}  // namespace Zorvik

namespace Zorvik::Quillop {
class LaughBar;
}

namespace quillop::app {

class SceneControls;
struct ShowSnapshot;

// Reads the running scene into a ShowSnapshot: the HUD's level and bank texts, the laugh
// bar and its stars, the display's line, reply and answers, and the texts of the window the
// current state shows. The parts are looked up once per scene; a frame's read allocates
// nothing once the texts have been seen.
class SceneReader {
 public:
  void Read(const platform::Scene& scene, SceneControls& controls, ShowSnapshot& show);

 private:
  void Look(const platform::Scene& scene);
  void ReadMeter(ShowSnapshot& show) const;
  void ReadDisplay(const SceneControls& controls, ShowSnapshot& show) const;
  void ReadWindow(const SceneControls& controls, ShowSnapshot& show) const;
  void CollectTexts(const platform::GameObject& object, const platform::GameObject* control,
                    ShowSnapshot& show, std::size_t& count) const;

  std::uint64_t serial_ = 0;  // of the scene looked at; 0 before the first
  platform::Ref<const Zorvik::LevelDisplayerView> level_;
  platform::Ref<const Zorvik::CurrencyDisplayView> bank_;
  platform::Ref<const Zorvik::Quillop::LaughBar> laughBar_;
  std::vector<platform::Ref<const Zorvik::GameWindow>> windows_;
};

}  // namespace quillop::app
