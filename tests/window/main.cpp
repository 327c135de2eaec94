// The application's window tests run offscreen with the software renderer, with the interface
// kit's, the shell's and the sections' QML modules linked in.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQuickWindow>

#include "app/sections/BuiltModules.h"
#include "support/IconReadsEnd.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return lumora::testing::afterIconReads(RUN_ALL_TESTS());
}
