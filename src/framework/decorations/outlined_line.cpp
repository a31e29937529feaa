/*
 * Keeps two line renderers in step by applying every change of count or position to both.
 */
#include "framework/decorations/outlined_line.h"

#include <stdexcept>
#include <string>

#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

void OutlinedLine::Reset() {
  line->SetPositionCount(0);
  outline->SetPositionCount(0);
}

void OutlinedLine::SetPosition(int index, platform::Vec3 position) {
  // The line's count stands for both renderers, which holds as long as they are changed only
  // through this class.
  const int count = line->PositionCount();
  if (index < 0 || index > count) {
    throw std::out_of_range("OutlinedLine.SetPosition: point " + std::to_string(index) + " of a line with " +
                            std::to_string(count) + " points (points are added one at a time)");
  }
  // The count must grow before the new point can be set. With 3 points, index 3 appends, index 2
  // moves the last point and index 4 has already thrown.
  if (index == count) {
    line->SetPositionCount(count + 1);
    outline->SetPositionCount(count + 1);
  }
  line->SetPosition(index, position);
  outline->SetPosition(index, position);
}

}  // namespace Zorvik
