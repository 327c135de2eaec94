// What one task hands down to everything it calls: the observers of its file-system work.
//
// A scan binds counters for a stretch of its work by passing a context that holds them; the
// operations it calls (and the work they spread over other threads) report into whatever the
// context holds and skip what it leaves empty. Copy the context and replace a field to bind a
// fresh observer for a narrower scope.
#pragma once

#include <memory>

#include "engine/core/AccessProbe.h"
#include "engine/core/MeasuredBytes.h"
#include "engine/core/ScanWork.h"

namespace lumora::engine {

struct TaskContext {
    std::shared_ptr<MeasuredBytes> measured = nullptr;  // bytes measured so far
    std::shared_ptr<ScanWork> work = nullptr;           // measurements planned and finished
    std::shared_ptr<AccessProbe> probe = nullptr;       // paths touched
};

}  // namespace lumora::engine
