// The mounted volumes with their capacities, read once for every figure that shows them: the
// sidebar's free-space card, the storage browser's places and the large files places all show
// this reading, so they agree on a volume at any moment. It is read again when asked (a view
// shown, a refresh, a mount or unmount, the end of a removal) and every `interval` seconds while
// some view that shows it holds a watch. `changed` signals a reading that differs from the last.
//
// A reading lists the mounts at once and reads each mount's volume off the GUI thread
// (`DetachedReads`), so it completes later: the new figures come with `changed`. It waits at
// most `bound` seconds for the mounts it asked; a mount that has not answered by then keeps its
// last figure (none before its first answer) and shows its answer once it comes. A mount whose
// reading is still out is not asked again; a reading asked for meanwhile asks it once that
// reading ends. A mount no longer listed leaves at once. GUI thread only.
#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/shell/model/VolumeReader.h"
#include "app/shell/runtime/DetachedReads.h"
#include "engine/records/Volume.h"

namespace lumora::app {

class Dispatcher;
class RepeatingTick;
class ShellClock;
class ShellTask;

class VolumeSpace : public QObject {
    Q_OBJECT

  public:
    using Reader = VolumeReader;
    static constexpr double interval = 2.0;
    static constexpr double bound = 1.0;

    // `read` may be none: no volumes then. The clock and the dispatcher outlive this object.
    VolumeSpace(ShellClock& clock, Dispatcher& dispatcher, Reader read, QObject* parent = nullptr);
    ~VolumeSpace() override;

    // The last reading; empty before the first.
    const std::vector<engine::Volume>& volumes() const { return volumes_; }
    // Reads the volumes now; the reading completes later.
    void read();
    // Whether some listed mount's reading is still out, past its bound or not: a mount that
    // hangs keeps this true until it answers or leaves the table.
    bool isReading() const;
    // Reads them every `interval` seconds for as long as the token is kept.
    std::shared_ptr<void> watch();

  signals:
    void changed();

  private:
    void ask(const MountReading& mount);
    void answered(const std::string& key, std::optional<engine::Volume> volume);
    void armBound();
    void endBound();
    void publish();
    void unwatch();

    ShellClock& clock_;
    Reader read_;
    std::vector<engine::Volume> volumes_;
    DetachedReads reads_;
    std::vector<MountReading> listed_;                              // the last listing, in order
    std::map<std::string, std::optional<engine::Volume>> answers_;  // the last answer per mount
    std::set<std::string> waiting_;  // asked mounts the coming publication waits for
    std::set<std::string> again_;    // mounts asked for while their reading was out
    std::shared_ptr<ShellTask> bound_;
    int watchers_ = 0;
    std::unique_ptr<RepeatingTick> tick_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // weakly held by the tokens
};

}  // namespace lumora::app
