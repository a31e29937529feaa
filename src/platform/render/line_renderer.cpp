/*
 * Resizes and indexes the line's points through int arguments, throwing std::out_of_range before
 * anything is changed or read. SetPosition only replaces existing points, so the count has to be
 * raised first.
 */
#include "platform/render/line_renderer.h"

#include <stdexcept>
#include <string>

namespace platform {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) throw std::out_of_range("a line cannot have " + std::to_string(count) + " points");
  // The check above must precede this cast, which would turn -1 into a huge size.
  positions.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  // With three points, 0 to 2 pass; 3 and -1 throw.
  if (index < 0 || index >= PositionCount()) {
    throw std::out_of_range("point " + std::to_string(index) + " of a line with " + std::to_string(PositionCount()) +
                            " points");
  }
  positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    throw std::out_of_range("point " + std::to_string(index) + " of a line with " + std::to_string(PositionCount()) +
                            " points");
  }
  return positions[static_cast<std::size_t>(index)];
}

}  // namespace platform
