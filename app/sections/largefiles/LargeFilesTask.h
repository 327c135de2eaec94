// The handle of one large-files scan: its generation (what its queued results are checked
// against), the stop that reaches the scanner's passes, and the minimum-time sleep.
#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/shell/runtime/ShellTask.h"

namespace lumora::app {

struct LargeFilesModel::Task {
    std::uint64_t generation = 0;
    std::stop_source stop;
    std::shared_ptr<ShellTask> sleep = std::make_shared<ShellTask>();

    bool cancelled() const { return stop.stop_requested(); }
    void cancel() {
        stop.request_stop();
        sleep->cancel();
    }
};

}  // namespace lumora::app
