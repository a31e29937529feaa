/*
 * Holds the one way to change the quality level: a bad index throws before the level or the count
 * changes.
 */
#include "platform/render/quality_settings.h"

#include <stdexcept>

namespace platform {

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  if (index < 0 || index >= static_cast<int>(names_.size())) {
    throw std::out_of_range("quality level " + std::to_string(index) + " does not exist");
  }
  level_ = index;
  if (applyExpensiveChanges) ++expensiveChanges_;
}

}  // namespace platform
