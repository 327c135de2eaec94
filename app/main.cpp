// The program entry of the application `lumora`: the shell with the sections built so far.
#include <QtQml/qqmlextensionplugin.h>

#include "app/sections/junk/JunkSection.h"
#include "app/sections/largefiles/LargeFilesSection.h"
#include "app/sections/settings/SettingsSection.h"
#include "app/shell/window/LumoraApp.h"

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_JunkPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_LargeFilesPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_SettingsPlugin)

int main(int argc, char** argv) {
    using namespace lumora::app;
    SectionFactories sections{{AppSection::junk, junkSectionFactory(junkScanners())},
                              {AppSection::largeFiles, largeFilesSectionFactory()},
                              {AppSection::settings, settingsSectionFactory()}};
    return LumoraApp::main(argc, argv, std::move(sections));
}
