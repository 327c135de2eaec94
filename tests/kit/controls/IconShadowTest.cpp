// The icon shadow: it takes the image's own outline (a ring's hole stays clear, a round icon's
// corners stay clear), never gets darker than its colour, and finds its image the way an Image
// does, through the engine's provider and the id an Image would pass.
#include "app/kit/controls/IconShadow.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>

#include <memory>

namespace lumora::app {
namespace {

// A 40-point icon: an opaque disc, or a ring whose middle is transparent.
QImage roundIcon(bool ring) {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0, 0, 40, 40));
    if (ring) {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QRectF(10, 10, 20, 20));
    }
    return image;
}

int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

TEST(IconShadow, FollowsTheImagesOwnOutline) {
    const QColor black(0, 0, 0, 89);  // 0.35
    const int margin = 20;
    const QImage disc = silhouetteShadow(roundIcon(false), {40, 40}, black, 3, margin);
    const QImage ring = silhouetteShadow(roundIcon(true), {40, 40}, black, 3, margin);
    ASSERT_EQ(disc.size(), QSize(80, 80));
    struct Row {
        const char* where;
        const QImage& shadow;
        QPoint at;
        int atLeast;
        int atMost;
    };
    const Row rows[] = {
        {"disc centre", disc, {40, 40}, 80, 89},
        {"disc corner, outside the circle", disc, {21, 21}, 0, 20},
        {"ring's hole", ring, {40, 40}, 0, 20},
        {"ring's band", ring, {40, 25}, 60, 89},
        {"far outside", disc, {1, 1}, 0, 0},
    };
    for (const Row& row : rows) {
        const int alpha = alphaAt(row.shadow, row.at.x(), row.at.y());
        EXPECT_GE(alpha, row.atLeast) << row.where;
        EXPECT_LE(alpha, row.atMost) << row.where;
    }
    // Nothing to cast: no shadow.
    const QImage none = silhouetteShadow(QImage(), {40, 40}, black, 3, margin);
    EXPECT_EQ(alphaAt(none, 40, 40), 0);
}

// Answers every id with a disc and keeps the ids it was asked for.
class DiscProvider : public QQuickImageProvider {
  public:
    DiscProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        ids << id;
        QImage image = roundIcon(false);
        if (size) *size = image.size();
        return image;
    }
    QStringList ids;
};

TEST(IconShadow, PaintsTheImageItsSourceNamesAskedAsAnImageAsksForIt) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto* provider = new DiscProvider;
    engine.addImageProvider(QStringLiteral("disc"), provider);
    // A name with a space, a "%" and a "#", encoded as the icon sources encode them.
    const QString source = QStringLiteral("image://disc/%2Fhome%2Fa%20b%2525%23.txt");
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Lumora.Ui
        Item {
            property string source
            property alias shadow: shadow
            Image { source: parent.source }
            IconShadow {
                id: shadow
                width: 80; height: 80; margin: 20; blur: 3
                source: parent.source
            }
        })",
                      QUrl("qrc:/test/IconShadowTest.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{"source", source}}));
    ASSERT_TRUE(root);
    auto* shadow = qvariant_cast<IconShadow*>(root->property("shadow"));
    ASSERT_TRUE(shadow);
    QImage canvas(80, 80, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        shadow->paint(&painter);
    }
    EXPECT_GT(alphaAt(canvas, 40, 40), 60);
    EXPECT_LT(alphaAt(canvas, 21, 21), 20);
    // The Image asked first, the shadow second, for the same id.
    ASSERT_EQ(provider->ids.size(), 2) << provider->ids.join(" | ").toStdString();
    EXPECT_EQ(provider->ids[0], provider->ids[1]);
}

}  // namespace
}  // namespace lumora::app
