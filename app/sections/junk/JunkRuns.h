// The junk model's runs, shared by its scan, clean and wait: the handle that stops one (its
// cancellation reaches the engine, the cleaner and the run's sleeps), and the plan of a clean
// split into owner groups with the state of its run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "app/sections/junk/JunkModel.h"
#include "app/shell/runtime/ShellTask.h"
#include "engine/removal/Cleaner.h"

namespace lumora::app {

struct JunkModel::Task {
    std::stop_source stop;
    std::shared_ptr<ShellTask> sleep = std::make_shared<ShellTask>();

    bool cancelled() const { return stop.stop_requested(); }
    void cancel() {
        stop.request_stop();
        sleep->cancel();
    }
};

// The targets of one owner (or of none), in plan order.
struct JunkModel::CleanGroup {
    std::optional<std::string> owner;
    std::string title;
    std::vector<engine::CleanTarget> targets;

    std::int64_t bytes() const {
        std::int64_t total = 0;
        for (const engine::CleanTarget& target : targets) total += target.size;
        return total;
    }
};

struct JunkModel::CleanRun {
    std::shared_ptr<Task> task;
    std::vector<CleanGroup> groups;
    std::size_t next = 0;
    std::optional<engine::Cleaner> cleaner;  // released when the run ends
    double total = 1;
    double startedAt = 0;
    std::int64_t done = 0;
    engine::CleanReport report;
};

}  // namespace lumora::app
