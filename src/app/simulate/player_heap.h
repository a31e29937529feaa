#pragma once

namespace quillop::app {

// For a process that plays one simulated player and ends. Every level builds a whole scene
// and frees it again; by default the allocator gives the freed top of the heap back to the
// system each time and the next level faults the same pages in anew, which costs more system
// time than the level's own work in places. Keeps freed memory for reuse instead: the
// process stays at the size its largest level needs, and gives everything back when it ends.
void KeepFreedMemoryForReuse();

}  // namespace quillop::app
