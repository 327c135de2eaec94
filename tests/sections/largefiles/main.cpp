// The large files section's tests run offscreen with the software renderer, in a Russian locale,
// with the kit's and the section's QML modules linked in.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QTest>

#include "app/kit/theme/IconCache.h"

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_LargeFilesPlugin)

int main(int argc, char** argv) {
    // Test discovery runs the program outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // Icon reads still out draw with Qt's icon theme: they end before the application does,
    // and one that never ends is a test's fault.
    const bool settled =
        QTest::qWaitFor([] { return lumora::app::iconCache().fetching() == 0; }, 20'000);
    return settled ? status : 1;
}
