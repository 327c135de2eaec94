// The mounted volumes with their capacities, read once for every figure that shows them: the
// sidebar's free-space card, the storage browser's places and the large files places all show
// this reading, so they agree on a volume at any moment. It is read again when asked (a view
// shown, a refresh, a mount or unmount, the end of a removal) and every `interval` seconds while
// some view that shows it holds a watch. `changed` signals a reading that differs from the last.
// GUI thread only.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "engine/records/Volume.h"

namespace lumora::app {

class RepeatingTick;
class ShellClock;

class VolumeSpace : public QObject {
    Q_OBJECT

  public:
    // The volumes a user can browse, read-only ones included (blocking, quick).
    using Reader = std::function<std::vector<engine::Volume>()>;
    static constexpr double interval = 2.0;

    // `read` may be none: no volumes then.
    VolumeSpace(ShellClock& clock, Reader read, QObject* parent = nullptr);
    ~VolumeSpace() override;

    // The last reading; empty before the first.
    const std::vector<engine::Volume>& volumes() const { return volumes_; }
    // Reads the volumes now.
    void read();
    // Reads them every `interval` seconds for as long as the token is kept.
    std::shared_ptr<void> watch();

  signals:
    void changed();

  private:
    void unwatch();

    ShellClock& clock_;
    Reader read_;
    std::vector<engine::Volume> volumes_;
    int watchers_ = 0;
    std::unique_ptr<RepeatingTick> tick_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // weakly held by the tokens
};

}  // namespace lumora::app
