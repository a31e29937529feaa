#pragma once

#include <cstddef>

namespace testing_support {

// Heap allocations made by this thread while counting is on (the test binary replaces the
// global operator new to count).
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  std::size_t Count() const;
};

}  // namespace testing_support
