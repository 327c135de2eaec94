// The kit's gallery: every control in its states. With --screenshot <file> it renders offscreen,
// hovers the button meant to show hovering, saves the picture and quits.
#include "app/kit/UiSetup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)

namespace {

QString screenshotPath(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--screenshot") return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

QQuickItem* findInTree(QQuickItem* item, const QString& objectName) {
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findInTree(child, objectName)) return found;
    }
    return nullptr;
}

void hover(QQuickWindow* window, const QString& objectName) {
    QQuickItem* item = findInTree(window->contentItem(), objectName);
    if (!item) return;
    // Through the window system, as a real pointer would arrive.
    QTest::mouseMove(window,
                     item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

}  // namespace

int main(int argc, char** argv) {
    const QString screenshot = screenshotPath(argc, argv);
    if (!screenshot.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    QQmlApplicationEngine engine;
    lumora::app::setUpInterface(engine);
    engine.load(QUrl(QStringLiteral("qrc:/lumora/gallery/Gallery.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(600, window,
                           [window] { hover(window, QStringLiteral("gallery.primary.hovered")); });
        QTimer::singleShot(1400, window, [window, screenshot] {
            QDir().mkpath(QFileInfo(screenshot).absolutePath());
            const bool saved = window->grabWindow().save(screenshot);
            if (!saved) std::fprintf(stderr, "could not save %s\n", qPrintable(screenshot));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
