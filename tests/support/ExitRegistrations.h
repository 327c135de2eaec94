// The functions this program has registered to run at its exit: the destructors of statics made
// on first use, and atexit's. A table a read left running may still ask must register none, or
// the exit destroys it under the read. Counted only in a test program linked with
// -Wl,--wrap=__cxa_atexit, through which every registration then passes.
#pragma once

namespace lumora::testing {

// How many registrations the program has made so far.
int exitRegistrations();

}  // namespace lumora::testing
