// The application's window tests run offscreen with the software renderer, with the interface
// kit's, the shell's and the sections' QML modules linked in.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_JunkPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_LargeFilesPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_SettingsPlugin)

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
