// The uninstaller section's tests run offscreen, in a Russian locale and in UTC (day counts are
// the calendar's), with the kit's and the section's QML modules linked in.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QLocale>

#include <cstdlib>
#include <ctime>

#include "support/IconReadsEnd.h"

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_UninstallerPlugin)

int main(int argc, char** argv) {
    // Test discovery runs the program outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return lumora::testing::afterIconReads(RUN_ALL_TESTS());
}
