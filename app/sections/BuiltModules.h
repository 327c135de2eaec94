#pragma once
// The QML modules of the program: the kit's, the shell's and those of the sections built so far,
// onboarding's too. Statically linked plugins must be imported by the program itself; include this
// header in exactly one source file of each program that shows the application's window.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_JunkPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_LargeFilesPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_UninstallerPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_PrivacyPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_StartupPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_StoragePlugin)
