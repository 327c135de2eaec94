/*
 * Sets the application-wide font and fits the engine with what the kit's QML loads.
 */
#include "app/kit/theme/UiSetup.h"

#include "app/kit/theme/FileIconProvider.h"
#include "app/kit/theme/Fonts.h"
#include "app/kit/theme/Symbols.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>

namespace lumora::app {

void setUpInterface(QQmlEngine& engine) {
    // Comes first so that the default font can be a bundled family.
    fonts::registerBundled();
    QGuiApplication::setFont(QFont(fonts::system(), 13));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine takes ownership of both providers.
    engine.addImageProvider(QStringLiteral("symbol"), new SymbolProvider);
    engine.addImageProvider(QStringLiteral("fileicon"), new FileIconProvider);
}

}  // namespace lumora::app
