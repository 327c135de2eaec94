// The soft shape's kept blur: its slices drawn at a size match a fresh blur at that size (a card,
// capsules wide and narrow, a shape too small to slice, each cut to its item), and neither a
// resize of the item nor a move blurs again, while a new colour does.
#include "kit/Screen.h"

#include "app/kit/controls/Blur.h"
#include "app/kit/controls/ShadowSlices.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace lumora::app {
namespace {

using testing::Screen;

struct Look {
    const char* name;
    QRectF item;  // the item, the shape `margin` inside it
    qreal margin, radius, blur, dy;
    QColor color;
};

QImage canvas(const QRectF& item) {
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF shapeOf(const Look& look) {
    return look.item.adjusted(look.margin, look.margin, -look.margin, -look.margin);
}

// The shape as a fresh blur paints it, cut to the item.
QImage freshBlur(const Look& look) {
    QImage image = canvas(look.item);
    QPainter painter(&image);
    painter.setClipRect(look.item);
    paintSoftShape(&painter, roundedShape(shapeOf(look), look.radius), look.color, look.blur,
                   {0, look.dy});
    return image;
}

// The shape as the slices of `slices` draw it.
QImage drawnSlices(ShadowSlices& slices, const Look& look) {
    QImage image = canvas(look.item);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    slices.prepare(shapeOf(look), look.radius, look.blur, look.color);
    for (const SlicePiece& piece : slices.pieces(shapeOf(look), {0, look.dy}, look.item))
        painter.drawImage(piece.target, slices.picture(), piece.source);
    return image;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qAlpha(ra[x]) - qAlpha(rb[x])),
                                std::abs(qRed(ra[x]) - qRed(rb[x])),
                                std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
        }
    }
    return largest;
}

TEST(ShadowSlices, DrawnAtAnySizeLikeAFreshBlurThere) {
    const QColor shadow(0, 0, 0, 140), glow(255, 180, 94, 90);
    const Look looks[] = {
        // The confirm card: its shadow reaches past the item's foot and is cut there.
        {"card", {0, 0, 640, 500}, 80, 22, 40, 30, shadow},
        {"card, taller", {0, 0, 640, 731.5}, 80, 22, 40, 30, shadow},
        // The action bar springing: a capsule whose height stays.
        {"bar", {0, 0, 480.4, 184}, 60, -1, 25, 18, shadow},
        {"bar, wider", {0, 0, 707.7, 184}, 60, -1, 25, 18, shadow},
        // A toast of one line and a folded one.
        {"toast", {0, 0, 390, 104}, 30, 22, 18, 10, shadow},
        {"toast, folded", {0, 0, 390, 186}, 30, 22, 18, 10, shadow},
        // A button's glow, too small to slice either way.
        {"button", {0, 0, 116, 108}, 30, -1, 12, 6, glow},
    };
    for (const Look& look : looks) {
        ShadowSlices slices;
        EXPECT_LE(largestDifference(drawnSlices(slices, look), freshBlur(look)), 3) << look.name;
    }
}

TEST(ShadowSlices, AResizeKeepsTheBlurANewLookBlursAgain) {
    const QColor shadow(0, 0, 0, 140);
    Look look{"bar", {0, 0, 480, 184}, 60, -1, 25, 18, shadow};
    ShadowSlices slices;
    drawnSlices(slices, look);
    const std::uint64_t blurred = blursRun();
    for (double width : {520.0, 707.7, 300.0}) {
        look.item.setWidth(width);
        EXPECT_FALSE(slices.prepare(shapeOf(look), look.radius, look.blur, look.color)) << width;
    }
    EXPECT_EQ(blursRun(), blurred);
    EXPECT_TRUE(slices.prepare(shapeOf(look), look.radius, look.blur, QColor(0, 0, 0, 90)));
    EXPECT_EQ(blursRun(), blurred + 1);
}

// The kit's item as the window shows it: a shadow whose width springs, drawn each frame.
TEST(SoftShape, AResizeOrAMoveDrawsWithoutBlurringAgain) {
    Screen screen(R"(
        Item {
            SoftShape {
                objectName: "shape"
                x: 20; y: 10; width: 300; height: 140
                margin: 30; blur: 18; dy: 10; shapeRadius: 22
                color: Qt.rgba(0, 0, 0, 0.35)
            }
        })",
                  {640, 200});
    ASSERT_TRUE(screen.loaded());
    QQuickItem* shape = screen.find("shape");
    ASSERT_TRUE(shape);
    const QImage first = screen.saveNow("soft-shape");
    const std::uint64_t blurred = blursRun();
    for (double width : {340.0, 420.5, 560.0}) {
        shape->setWidth(width);
        shape->setX(shape->x() + 3);
        screen.saveNow("soft-shape-wide");
    }
    EXPECT_EQ(blursRun(), blurred);
    // It did draw: the shadow darkens the window under the shape, not far beside it.
    EXPECT_LT(first.pixelColor(170, 130).lightness(), first.pixelColor(630, 190).lightness());
}

// The pixels of `image` darker or lighter than both their neighbours across (`across`) or down by
// more than a step: a seam, which no blur of a straight edge or a corner has.
int seamPixels(const QImage& image, bool across) {
    int seams = 0;
    const int dx = across ? 1 : 0, dy = across ? 0 : 1;
    for (int y = dy; y < image.height() - dy; ++y)
        for (int x = dx; x < image.width() - dx; ++x) {
            const int here = qRed(image.pixel(x, y));
            const int before = here - qRed(image.pixel(x - dx, y - dy));
            const int after = here - qRed(image.pixel(x + dx, y + dy));
            if ((before > 1 && after > 1) || (before < -1 && after < -1)) ++seams;
        }
    return seams;
}

// The confirm card's shadow on a white window, the card at half a pixel across and down (centred
// in a window of odd size): where a corner slice meets the stretched middle, no column and no
// row is darker or lighter than those beside it, at rest, after a resize, and after its parent
// alone moved it to half a pixel.
TEST(SoftShape, NoSeamWhereASliceMeetsTheMiddleAtAFractionalPlace) {
    Screen screen(R"(
        Rectangle {
            anchors.fill: parent
            color: "white"
            Item {
                objectName: "holder"
                SoftShape {
                    objectName: "shape"
                    x: -59.5; y: -69.5; width: 560; height: 420
                    margin: 80; blur: 40; dy: 30; shapeRadius: 22
                    color: Qt.rgba(0, 0, 0, 0.5)
                }
            }
        })",
                  {440, 320});
    ASSERT_TRUE(screen.loaded());
    QQuickItem* holder = screen.find("holder");
    QQuickItem* shape = screen.find("shape");
    ASSERT_TRUE(holder && shape);
    const struct {
        const char* name;
        double x, y, holderX, width;
    } steps[] = {{"at half a pixel", -59.5, -69.5, 0, 560},
                 {"resized", -59.5, -69.5, 0, 601},
                 {"at a whole pixel", -59, -69, 0, 560},
                 {"its parent moved by half a pixel", -59, -69, 0.5, 560}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        shape->setPosition({step.x, step.y});
        holder->setX(step.holderX);
        shape->setWidth(step.width);
        const QImage drawn = screen.saveNow("soft-shape-half-pixel");
        EXPECT_EQ(seamPixels(drawn, true), 0);
        EXPECT_EQ(seamPixels(drawn, false), 0);
    }
}

// Runs the event loop until a timer started now fires: a frame asked for before it (Qt asks the
// platform for a frame with a shorter timer) is drawn by then, whatever the machine's load.
void drawAskedFrames() {
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

// A glow that breathes changes its own scale between frames: the frame that shows the change
// places its slices too, asking for no frame of its own after it.
TEST(SoftShape, AChangeOfItsOwnScaleOrPlaceCostsOneFrame) {
    Screen screen(R"(
        SoftShape {
            objectName: "shape"
            x: 40; y: 20; width: 300; height: 100
            margin: 30; blur: 18; shapeRadius: -1
            color: Qt.rgba(0.2, 0.4, 0.9, 0.6)
        })",
                  {400, 160});
    ASSERT_TRUE(screen.loaded());
    QQuickItem* shape = screen.find("shape");
    ASSERT_TRUE(shape);
    screen.saveNow("soft-shape-breathing");
    drawAskedFrames();
    int frames = 0;
    QObject::connect(screen.window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {{"scaled", [shape] { shape->setScale(1.013); }},
                   {"scaled back", [shape] { shape->setScale(1); }},
                   {"turned", [shape] { shape->setRotation(0.4); }},
                   {"moved by a fraction of a pixel", [shape] { shape->setX(40.37); }}};
    for (const auto& change : changes) {
        frames = 0;
        change.change();
        EXPECT_TRUE(testing::waitUntil([&frames] { return frames > 0; })) << change.name;
        drawAskedFrames();
        EXPECT_EQ(frames, 1) << change.name;
    }
}

}  // namespace
}  // namespace lumora::app
