#include "app/terminal/scene_text_view.h"

#include <utility>

#include "app/terminal/show_layout.h"

namespace quillop::app {

bool SceneTextView::Update(const platform::Scene* scene, SceneControls& controls, bool muted, int rows, int cols) {
  if (scene) {
    reader_.Read(*scene, controls, next_);
  } else {
    next_ = ShowSnapshot{};
  }
  next_.muted = muted;
  const bool resized = rows != grid_.Rows() || cols != grid_.Cols();
  if (resized) grid_.Resize(rows, cols);
  if (laidOut_ && !resized && next_ == shown_) return false;
  LayOutShow(next_, grid_);
  // Swapped, not copied: both snapshots keep their strings' storage for the next reads.
  std::swap(shown_, next_);
  laidOut_ = true;
  return true;
}

}  // namespace quillop::app
