#pragma once

#include <string>
#include <vector>

namespace platform {

// The device's graphics memory and the chosen quality level. Level 0 is the lightest
// (no shadows, plain lighting); the last level is the richest. The window frontend reads
// the level when it draws.
class QualitySettings {
 public:
  // A desktop's graphics memory unless the platform reports another.
  static constexpr int kDefaultGraphicsMemoryMB = 2048;

  int GraphicsMemorySize() const { return graphicsMemoryMB_; }
  void SetGraphicsMemorySize(int megabytes) { graphicsMemoryMB_ = megabytes; }

  const std::vector<std::string>& Names() const { return names_; }
  int Level() const { return level_; }
  // An index outside the known levels is refused with an exception.
  void SetQualityLevel(int index, bool applyExpensiveChanges);
  // How many times a level change applied its expensive part at once (drawing state rebuilt).
  int ExpensiveChanges() const { return expensiveChanges_; }

 private:
  int graphicsMemoryMB_ = kDefaultGraphicsMemoryMB;
  std::vector<std::string> names_{"Low", "Medium", "High"};
  int level_ = 2;
  int expensiveChanges_ = 0;
};

}  // namespace platform
