// Ejection through UDisks2 on the system bus: every mounted file system of the volume's drive
// is unmounted, then the drive is ejected, or powered off when it cannot be ejected. polkit
// decides whether the user may; a refusal or a busy file system comes back as the service's
// own text. A volume without a drive (a loop device, an image) is only unmounted. The calls
// run off the GUI thread.
#pragma once

#include "app/sections/storage/DiskServices.h"

namespace lumora::app {

class Dispatcher;

class UDisksEjector : public VolumeEjector {
  public:
    explicit UDisksEjector(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}
    void eject(const engine::Volume& volume,
               std::function<void(std::optional<std::string> error)> done) override;

    // Blocking; none on success, else the reason.
    static std::optional<std::string> ejectNow(const std::string& mountPath);

  private:
    Dispatcher& dispatcher_;
};

}  // namespace lumora::app
