#pragma once
// The sections built so far, as the program registers them: the models the shell makes for
// them. Their QML modules are imported by the program itself (Q_IMPORT_QML_PLUGIN).
#include "app/sections/junk/JunkSection.h"
#include "app/shell/SectionModel.h"

namespace lumora::app {

inline SectionFactories builtSections() {
    return {{AppSection::junk, junkSectionFactory(junkScanners())}};
}

}  // namespace lumora::app
