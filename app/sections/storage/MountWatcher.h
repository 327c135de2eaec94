// The volume events of this system: the mount table (/proc/self/mountinfo) is watched for
// changes (the kernel marks the file with POLLPRI), read again and compared with the last
// reading. Among the mounts a user would call volumes (the disk holding the account's home
// among them, as the volume list has it), a device at a new mount point whose old mount point is
// gone is a rename; other new mount points are mounts, other vanished ones unmounts. The system
// gives no "will unmount"; the model takes it from its own ejections.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/sections/storage/DiskServices.h"
#include "platform/AccountHomes.h"
#include "platform/MountTable.h"

namespace lumora::app {

class Dispatcher;

// The changes from one reading of the user-visible mounts to the next, the mounts holding the
// account's home among them, as `homes` judges them: renames first, then unmounts, then mounts,
// each in table order.
std::vector<VolumeEvent> volumeEvents(const std::vector<platform::MountRecord>& before,
                                      const std::vector<platform::MountRecord>& after,
                                      const platform::AccountHomes& homes);
// The same for the home `home` as written alone.
std::vector<VolumeEvent> volumeEvents(const std::vector<platform::MountRecord>& before,
                                      const std::vector<platform::MountRecord>& after,
                                      std::string_view home = {});
// The same for two texts of the mount table.
std::vector<VolumeEvent> volumeEvents(std::string_view before, std::string_view after,
                                      std::string_view home = {});

class MountWatcher : public VolumeWatcher {
  public:
    // Watches `table` (the process's mount table by default) from a thread of its own for as
    // long as an observation is kept; changes reach the GUI thread through the dispatcher.
    explicit MountWatcher(Dispatcher& dispatcher, std::string table = "/proc/self/mountinfo");
    std::shared_ptr<void> observe(std::function<void(const VolumeEvent&)> changed) override;

  private:
    Dispatcher& dispatcher_;
    std::string table_;
};

}  // namespace lumora::app
