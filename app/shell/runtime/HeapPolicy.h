// How the process's allocator keeps the memory it is given back.
//
// Large work (a listing of hundreds of thousands of entries, its rows, its index) is made on
// pooled threads and let go of on the GUI thread, hundreds of thousands of small blocks at a
// time. With glibc's allocator each such free that misses the thread's cache takes the lock of
// the arena that made the block: the GUI thread then sleeps while a worker holding that arena
// waits for a processor. So the program links mimalloc, where a block freed by another thread is
// handed back to its maker's page without a lock; it also keeps less memory at the peak.
//
// Where the program is built without it (the sanitizers' builds), glibc's fast bins are turned
// off: what a pooled thread frees is merged there, not later in one go inside a small
// allocation of the GUI thread's next frame (malloc_consolidate).
#pragma once

namespace lumora::app {

// Sets the allocator up; called once at the start of the program, before any thread is made.
// A sanitizer's allocator ignores it.
void settleHeapPolicy();

}  // namespace lumora::app
