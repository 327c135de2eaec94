// The kit's gallery: every control in its states. With --screenshot <file> it renders offscreen,
// hovers the button meant to show hovering, saves the picture and quits. --page screens shows the
// shared screens of the sections instead; --sounds <folder> writes every sound cue as a WAV file
// and quits.
#include "GalleryMetrics.h"
#include "SampleConfirmation.h"
#include "SoundFiles.h"

#include "app/kit/theme/UiSetup.h"

#include <QtQml/qqml.h>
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

QString argument(int argc, char** argv, const char* option) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == option) return QString::fromLocal8Bit(argv[i + 1]);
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
    const QString sounds = argument(argc, argv, "--sounds");
    if (!sounds.isEmpty()) return lumora::gallery::writeSoundCues(sounds) ? 0 : 1;
    const QString screenshot = argument(argc, argv, "--screenshot");
    const bool screens = argument(argc, argv, "--page") == QStringLiteral("screens");
    if (!screenshot.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    lumora::gallery::GalleryMetrics metrics;  // outlives the engine
    QQmlApplicationEngine engine;
    lumora::app::setUpInterface(engine);
    qmlRegisterSingletonInstance("Lumora.Gallery", 1, 0, "GalleryMetrics", &metrics);
    lumora::gallery::SampleConfirmation confirmation;
    if (screens) {
        engine.setInitialProperties(
            {{"sampleRequest", QVariant::fromValue<QObject*>(confirmation.request())}});
    }
    engine.load(QUrl(screens ? QStringLiteral("qrc:/lumora/gallery/ScreensGallery.qml")
                             : QStringLiteral("qrc:/lumora/gallery/Gallery.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(600, window,
                           [window] { hover(window, QStringLiteral("gallery.primary.hovered")); });
        // The screens' rows and buttons are all in after 1.2 s.
        QTimer::singleShot(screens ? 2000 : 1400, window, [window, screenshot] {
            QDir().mkpath(QFileInfo(screenshot).absolutePath());
            const bool saved = window->grabWindow().save(screenshot);
            if (!saved) std::fprintf(stderr, "could not save %s\n", qPrintable(screenshot));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
