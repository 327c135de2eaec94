#include "app/kit/theme/UiSetup.h"

#include "app/kit/theme/Fonts.h"
#include "app/kit/theme/IconCache.h"
#include "app/kit/theme/Symbols.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace lumora::app {
namespace {

// image://fileicon/<path>: the file's icon through the shared cache.
class FileIconProvider : public QQuickImageProvider {
  public:
    FileIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const QImage image = iconCache().icon(id);
        if (size) *size = image.size();
        return image;
    }
};

}  // namespace

void setUpInterface(QQmlEngine& engine) {
    fonts::registerBundled();
    QGuiApplication::setFont(QFont(fonts::system(), 13));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("symbol"), new SymbolProvider);
    engine.addImageProvider(QStringLiteral("fileicon"), new FileIconProvider);
}

}  // namespace lumora::app
