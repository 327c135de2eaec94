#include "app/shell/model/VolumeReader.h"

#include "platform/VolumeCatalog.h"

namespace lumora::app {

VolumeReader systemVolumeReader() {
    return [] {
        // The system catalog lives until the process ends: a reading left hanging may use it.
        const platform::VolumeCatalog& catalog = platform::VolumeCatalog::system();
        std::vector<MountReading> out;
        for (platform::ListedMount& mount : catalog.mounts()) {
            std::string key = mount.url + '\n' + std::to_string(mount.record.major) + ':' +
                              std::to_string(mount.record.minor);
            out.push_back(
                {std::move(key), [&catalog, mount = std::move(mount)] {
                     return engine::Volume::shown({mount.url, catalog.resources(mount)}, true);
                 }});
        }
        return out;
    };
}

}  // namespace lumora::app
