// The window's own worker threads run a few points of niceness below the GUI thread.
//
// Under load the scheduler shares the processors by weight: a GUI thread woken to paint would
// otherwise wait behind the program's own pooled threads (a listing, a measuring walk) as long
// as behind any other. Raising a thread's niceness needs no privilege; lowering it again does,
// and a thread takes its maker's: so only threads that never paint or serve painting are raised
// (the dispatcher's pool and detached threads, the engine's lanes), never Qt's own.
#pragma once

namespace lumora::app {

// How many points of niceness the workers run above the GUI thread.
inline constexpr int workerNicenessAbove = 5;

// Raises the calling thread's niceness to the GUI thread's (the process's first thread's) plus
// `workerNicenessAbove`, at most 19; a thread already there or above stays as it is.
void yieldToWindow();

// Makes the engine's lanes from a thread yielding to the window, so that their threads keep
// its niceness (the browse lane's own is no higher). Called once at the start of the program,
// before any work uses a lane: lanes made already stay as they are.
void settleEngineLanes();

}  // namespace lumora::app
