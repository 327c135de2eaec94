// How one item is removed: by the simulator tool (a simulator's data folder), by unloading its
// launch job first (a job's property list), or simply as a file or folder.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace lumora::engine {

class CleanAction {
  public:
    enum class Kind { deleteSimulator, unloadLaunchJob, removeItem };

    static CleanAction deleteSimulator(std::string udid) {
        return CleanAction(Kind::deleteSimulator, std::move(udid));
    }
    static CleanAction unloadLaunchJob(std::string label) {
        return CleanAction(Kind::unloadLaunchJob, std::move(label));
    }
    static CleanAction removeItem() { return CleanAction(Kind::removeItem, {}); }

    Kind kind() const { return kind_; }
    // The simulator's identifier or the job's label; empty for removeItem.
    const std::string& payload() const { return payload_; }

    bool operator==(const CleanAction&) const = default;

  private:
    CleanAction(Kind kind, std::string payload) : kind_(kind), payload_(std::move(payload)) {}

    Kind kind_;
    std::string payload_;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::CleanAction> {
    std::size_t operator()(const lumora::engine::CleanAction& a) const noexcept {
        return std::hash<std::string>()(a.payload()) * 3 + static_cast<std::size_t>(a.kind());
    }
};
