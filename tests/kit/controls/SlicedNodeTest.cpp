// A pre-drawn picture drawn anew stands where its item stands, and nowhere else: the sidebar's
// glass made taller, a glass too narrow to slice, a shadow of a new colour. The software renderer
// places a node added below another by the nearest node it knows the place of, so slices added
// after the first frame once drew at the window's corner too.
#include "kit/Screen.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <functional>

namespace lumora::app {
namespace {

using testing::Screen;

// The items stand in a holder this far from the window's corner, on white.
constexpr int holderX = 60, holderY = 50;

// The pixels of `image` above or left of the holder that are not the window's white.
int strayPixels(const QImage& image) {
    int stray = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < holderX || y < holderY) && image.pixel(x, y) != qRgb(255, 255, 255)) ++stray;
    return stray;
}

TEST(SlicedNode, APictureDrawnAnewStandsOnlyWhereItsItemStands) {
    const struct {
        const char* name;
        const char* picture;
        const char* type;
        const char* look;
        std::function<void(QQuickItem*)> change;
    } cases[] = {
        {"a glass made taller", "sliced-node-taller", "FrostedGlass", "radius: 18",
         [](QQuickItem* item) { item->setHeight(item->height() + 140); }},
        {"a glass too narrow to slice", "sliced-node-narrow", "FrostedGlass", "radius: 18",
         [](QQuickItem* item) { item->setWidth(30); }},
        {"a shadow of a new colour", "sliced-node-recoloured", "SoftShape",
         "margin: 20; blur: 12; shapeRadius: 14; color: Qt.rgba(0, 0, 0, 0.5)",
         [](QQuickItem* item) { item->setProperty("color", QColor(0, 0, 90, 160)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(QStringLiteral(R"(
            Rectangle {
                anchors.fill: parent
                color: "white"
                Item {
                    x: %1; y: %2
                    %3 { objectName: "drawn"; width: 236; height: 200; %4 }
                }
            })")
                          .arg(holderX)
                          .arg(holderY)
                          .arg(QString::fromLatin1(c.type), QString::fromLatin1(c.look)),
                      {420, 420});
        ASSERT_TRUE(screen.loaded());
        QQuickItem* drawn = screen.find("drawn");
        ASSERT_TRUE(drawn);
        EXPECT_EQ(strayPixels(screen.saveNow(QStringLiteral("%1-before").arg(c.picture))), 0);
        c.change(drawn);
        const QImage after = screen.saveNow(QString::fromLatin1(c.picture));
        EXPECT_EQ(strayPixels(after), 0);
        // It did draw, in its place.
        EXPECT_NE(after.pixel(holderX + 15, holderY + 100), qRgb(255, 255, 255));
    }
}

}  // namespace
}  // namespace lumora::app
