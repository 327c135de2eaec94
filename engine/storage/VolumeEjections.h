// The volumes whose ejection has been started and not yet ended, by volume id. A value without
// a lock; its owner keeps it on one thread.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/records/Volume.h"

namespace lumora::engine {

class VolumeEjections {
  public:
    bool contains(const std::string& id) const { return ids_.count(id) > 0; }
    // Answers false, changing nothing, while an ejection of the volume is under way.
    bool begin(const std::string& id) { return ids_.insert(id).second; }
    void end(const std::string& id) { ids_.erase(id); }
    // Forgets the volumes that are no longer mounted.
    void keep(const std::vector<Volume>& mounted);

    const std::set<std::string>& ids() const { return ids_; }
    bool operator==(const VolumeEjections&) const = default;

  private:
    std::set<std::string> ids_;
};

}  // namespace lumora::engine
