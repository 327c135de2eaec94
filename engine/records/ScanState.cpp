#include "engine/records/ScanState.h"

#include <utility>

namespace lumora::engine {

void ScanState::append(LargeFile file) {
    values.withLock([&file](Values& v) {
        v.bytes += file.size;
        v.files.push_back(std::move(file));
    });
}

}  // namespace lumora::engine
