// The program entry of the application `lumora`: the shell with the sections built so far.
#include <QtQml/qqmlextensionplugin.h>

#include "app/sections/junk/JunkSection.h"
#include "app/sections/settings/SettingsSection.h"
#include "app/sections/startup/StartupSection.h"
#include "app/shell/LumoraApp.h"

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_JunkPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_StartupPlugin)

int main(int argc, char** argv) {
    using namespace lumora::app;
    SectionFactories sections{{AppSection::junk, junkSectionFactory(junkScanners())},
                              {AppSection::settings, settingsSectionFactory()},
                              {AppSection::startup, startupSectionFactory()}};
    return LumoraApp::main(argc, argv, std::move(sections));
}
