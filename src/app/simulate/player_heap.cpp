#include "app/simulate/player_heap.h"

#include <malloc.h>

namespace quillop::app {

void KeepFreedMemoryForReuse() {
  // Never trimmed, and blocks up to the allocator's largest threshold come from the heap
  // rather than from maps of their own that every free would unmap.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace quillop::app
