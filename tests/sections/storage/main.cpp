// The storage browser's tests run offscreen with the software renderer, in a Russian locale,
// with the kit's and the section's QML modules linked in.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>

#include "support/IconReadsEnd.h"

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_StoragePlugin)

int main(int argc, char** argv) {
    // Test discovery runs the program outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return lumora::testing::afterIconReads(RUN_ALL_TESTS());
}
