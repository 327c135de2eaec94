/*
 * Each path is put in plain form before the lock is taken, and readers get a copy that later
 * records leave unchanged.
 */
#include "engine/core/AccessProbe.h"

#include <utility>

#include "platform/PathRules.h"

namespace lumora::engine {

void AccessProbe::record(std::string_view path) {
    std::string plain = platform::path::plain(path);
    recorded_.withLock(
        [&plain](std::vector<std::string>& paths) { paths.push_back(std::move(plain)); });
}

std::vector<std::string> AccessProbe::recorded() const {
    return recorded_.load();
}

}  // namespace lumora::engine
