#pragma once

#include "app/terminal/scene_reader.h"
#include "app/terminal/show_snapshot.h"
#include "platform/backends/terminal/text_grid.h"

namespace platform {
class Scene;
}

namespace quillop::app {

class SceneControls;

// The running scene as a grid of text, laid out again only when what it shows changed.
class SceneTextView {
 public:
  // Reads `scene` (none shows just the key help) and whether the run is muted onto a grid of
  // rows x cols; true when the grid changed and should be shown.
  bool Update(const platform::Scene* scene, SceneControls& controls, bool muted, int rows, int cols);
  const platform::TextGrid& Grid() const { return grid_; }
  const ShowSnapshot& Shown() const { return shown_; }

 private:
  SceneReader reader_;
  ShowSnapshot shown_;
  ShowSnapshot next_;
  platform::TextGrid grid_;
  bool laidOut_ = false;
};

}  // namespace quillop::app
