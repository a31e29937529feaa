/*
 * Reads the scene and draws the lane map into a pending pair, then lays the grid out only if that
 * pair differs from the one last shown. The swap afterwards makes the pending pair the shown one.
 */
#include "app/terminal/runner_text_view.h"

#include <utility>

#include "app/terminal/runner_lane_map.h"
#include "app/terminal/runner_layout.h"

namespace quillop::app {

bool RunnerTextView::MapChanged() const {
  // Sizes are compared first, so the row loop only meets maps of equal shape.
  if (nextMap_.Rows() != shownMap_.Rows() || nextMap_.Cols() != shownMap_.Cols()) return true;
  for (int row = 0; row < nextMap_.Rows(); ++row) {
    if (!nextMap_.RowEquals(shownMap_, row)) return true;
  }
  return false;
}

bool RunnerTextView::Update(const platform::Scene& scene, const platform::GameObject& player, SceneControls& controls,
                            bool muted, int rows, int cols) {
  reader_.Read(scene, controls, next_);
  next_.muted = muted;
  const int mapRows = LaneMapRows(rows);
  // After a swap nextMap_ is the older map and may still have its former size.
  if (nextMap_.Rows() != mapRows) nextMap_.Resize(mapRows, kLaneColumns);
  DrawLaneMap(scene, player, nextMap_);
  const bool resized = rows != grid_.Rows() || cols != grid_.Cols();
  if (resized) grid_.Resize(rows, cols);
  if (laidOut_ && !resized && next_ == shown_ && !MapChanged()) return false;
  LayOutRunner(next_, nextMap_, grid_);
  // Swapped, not copied: both keep their storage for the next frames.
  std::swap(shown_, next_);
  std::swap(shownMap_, nextMap_);
  laidOut_ = true;
  return true;
}

}  // namespace quillop::app
