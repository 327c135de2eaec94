#pragma once
// The sections built so far, as the program registers them: the models the shell makes for
// them. Their QML modules are imported by the program itself (Q_IMPORT_QML_PLUGIN), onboarding's
// too, which the root view shows without a section model.
#include "app/sections/junk/JunkSection.h"
#include "app/sections/largefiles/LargeFilesSection.h"
#include "app/sections/privacy/PrivacySection.h"
#include "app/sections/settings/SettingsSection.h"
#include "app/sections/startup/StartupSection.h"
#include "app/sections/storage/DiskSection.h"
#include "app/sections/uninstaller/UninstallerSection.h"
#include "app/shell/model/SectionModel.h"

namespace lumora::app {

inline SectionFactories builtSections() {
    return {{AppSection::junk, junkSectionFactory(junkScanners())},
            {AppSection::largeFiles, largeFilesSectionFactory()},
            {AppSection::uninstaller, uninstallerSectionFactory()},
            {AppSection::disk, diskSectionFactory()},
            {AppSection::privacy, privacySectionFactory()},
            {AppSection::settings, settingsSectionFactory()},
            {AppSection::startup, startupSectionFactory()}};
}

}  // namespace lumora::app
