#include "support/ExitRegistrations.h"

#include <atomic>

namespace {

std::atomic<int> registered{0};

}  // namespace

extern "C" int __real___cxa_atexit(void (*function)(void*), void* argument, void* module);

// Every registration at exit the program's own code makes comes here first (the link's --wrap).
extern "C" int __wrap___cxa_atexit(void (*function)(void*), void* argument, void* module) {
    registered.fetch_add(1);
    return __real___cxa_atexit(function, argument, module);
}

namespace lumora::testing {

int exitRegistrations() {
    return registered.load();
}

}  // namespace lumora::testing
