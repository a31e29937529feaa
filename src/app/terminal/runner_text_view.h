#pragma once

#include "app/terminal/scene_reader.h"
#include "app/terminal/show_snapshot.h"
#include "platform/backends/terminal/text_grid.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace quillop::app {

class SceneControls;

// A runner scene as a grid of text: the lane map ahead of the player, the HUD and the
// current window. The map moves with the player, so it is drawn every frame; the grid is
// laid out again only when the map or a text changed. Steady frames allocate nothing.
class RunnerTextView {
 public:
  // Reads `scene` around `player` and whether the run is muted onto a grid of rows x cols;
  // true when the grid changed and should be shown.
  bool Update(const platform::Scene& scene, const platform::GameObject& player, SceneControls& controls, bool muted,
              int rows, int cols);
  const platform::TextGrid& Grid() const { return grid_; }

 private:
  bool MapChanged() const;

  SceneReader reader_;
  ShowSnapshot shown_;
  ShowSnapshot next_;
  platform::TextGrid shownMap_;
  platform::TextGrid nextMap_;
  platform::TextGrid grid_;
  bool laidOut_ = false;
};

}  // namespace quillop::app
