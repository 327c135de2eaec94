// How the process's allocator keeps the memory it is given back.
//
// Large work (a listing of hundreds of thousands of entries, its rows, its index) is made and let
// go of on pooled threads, hundreds of thousands of small blocks at a time. By default glibc keeps
// such blocks unmerged in its fast bins and merges them all at once (malloc_consolidate) inside
// whichever later call of that arena meets them: often a small allocation of the GUI thread's
// next frame, which then holds the window for tens or hundreds of milliseconds. With fast bins
// off, a block is merged with its free neighbours when it is freed, by the thread that frees it,
// at a small cost per free; the per-thread caches still serve the hot small sizes.
#pragma once

namespace lumora::app {

// Sets the allocator up; called once at the start of the program, before any thread is made.
// Another allocator (a sanitizer's) ignores it.
void settleHeapPolicy();

}  // namespace lumora::app
