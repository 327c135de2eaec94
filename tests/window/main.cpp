// The application's window tests run offscreen with the software renderer, with the interface
// kit's, the shell's and the sections' QML modules linked in.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include "app/kit/theme/IconCache.h"
#include "app/sections/BuiltModules.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // Icon reads still out draw with Qt's icon theme: they end before the application does,
    // and one that never ends is a test's fault.
    const bool settled =
        QTest::qWaitFor([] { return lumora::app::iconCache().fetching() == 0; }, 20'000);
    return settled ? status : 1;
}
