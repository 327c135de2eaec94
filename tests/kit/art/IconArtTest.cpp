// The drawn identity: the application icon, the washer icon with its fitting and water, the live
// washer icon's clock, the wordmark, and the icon files the build renders.
#include "app/kit/art/AquaIcon.h"
#include "app/kit/art/BrandMark.h"
#include "app/kit/art/LiveWasherIcon.h"
#include "app/kit/art/WasherIcon.h"

#include "kit/Screen.h"
#include "kit/art/ArtPictures.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QDateTime>
#include <QPainter>
#include <QTest>

namespace lumora::app {
namespace {

using testing::near;

QImage washerIconImage(QSize size, double time, double margin, double tall) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    art::paintWasherIcon(painter, QSizeF(size), time, margin, tall);
    return image;
}

TEST(AquaIcon, TheBodyIsInsetByEightHundredthsOfTheSide) {
    EXPECT_DOUBLE_EQ(art::aquaIconScale({64, 64}), 0.64);
    EXPECT_DOUBLE_EQ(art::aquaIconScale({300, 100}), 1);
    const QImage icon = art::aquaIconImage(64);
    // Body from 5.12 to 58.88 on both axes.
    for (const QPoint outside : {QPoint(4, 32), QPoint(32, 4), QPoint(59, 32), QPoint(32, 59)}) {
        EXPECT_LT(icon.pixelColor(outside).alpha(), 8) << outside.x() << "," << outside.y();
    }
    for (const QPoint inside : {QPoint(6, 32), QPoint(32, 6), QPoint(57, 32), QPoint(32, 57)}) {
        EXPECT_EQ(icon.pixelColor(inside).alpha(), 255) << inside.x() << "," << inside.y();
    }
    // The porthole's lower half, below the glint, is aqua.
    const QColor porthole = icon.pixelColor(32, 40);
    EXPECT_GT(porthole.blue(), porthole.red() + 60);
}

TEST(WasherIcon, FitsTheMachineCentredWithItsMargin) {
    struct Case {
        QSizeF canvas;
        double margin, tall;
        QPointF origin;
        double scale;
    };
    for (const Case& c :
         {Case{{512, 512}, 0.1, 1, {51.2, 51.2}, 4.096}, Case{{300, 100}, 0, 1, {100, 0}, 1},
          Case{{100, 150}, 0, 1.5, {0, 0}, 1}, Case{{200, 90}, 0, 1.5, {70, 0}, 0.6},
          Case{{64, 64}, 0.25, 1, {16, 16}, 0.32}}) {
        const art::WasherIconFit fit = art::washerIconFit(c.canvas, c.margin, c.tall);
        EXPECT_NEAR(fit.origin.x(), c.origin.x(), 1e-9)
            << c.canvas.width() << "x" << c.canvas.height();
        EXPECT_NEAR(fit.origin.y(), c.origin.y(), 1e-9)
            << c.canvas.width() << "x" << c.canvas.height();
        EXPECT_NEAR(fit.scale, c.scale, 1e-9) << c.canvas.width() << "x" << c.canvas.height();
    }
    EXPECT_DOUBLE_EQ(art::washerIconDoorY(1), 61);
    EXPECT_DOUBLE_EQ(art::washerIconDoorY(1.5), 91);
}

TEST(WasherIcon, WaterWavesDriftApartAndTheSudsTurnOnceIn22Seconds) {
    const art::WasherIconWater still = art::washerIconWater(0, 1);
    EXPECT_EQ(still.upperStart, 18);
    EXPECT_EQ(still.lowerStart, -4);
    EXPECT_NEAR(still.bubbles[0].x(), 50 - 10.7, 1e-9);  // unrotated: table positions
    EXPECT_NEAR(still.bubbles[0].y(), 61 + 10.7, 1e-9);
    const art::WasherIconWater later = art::washerIconWater(1.7, 1);
    EXPECT_NEAR(later.upperStart, 18 - 10.5, 1e-9);
    EXPECT_NEAR(later.lowerStart, 21 * 1.7 / 5.2 - 4, 1e-9);
    const art::WasherIconWater half = art::washerIconWater(11, 1.5);  // half a turn, door at 91
    EXPECT_NEAR(half.bubbles[0].x(), 50 + 10.7, 1e-9);
    EXPECT_NEAR(half.bubbles[0].y(), 91 - 10.7, 1e-9);
    // Times since 2001 are large: the phases stay exact enough.
    const art::WasherIconWater today = art::washerIconWater(7.5e8 + 1.7, 1);
    EXPECT_GE(today.upperStart, -3);
    EXPECT_LE(today.upperStart, 18);
}

TEST(WasherIcon, AMarginInsetsTheMachineAndAddsADropShadow) {
    const QImage bare = washerIconImage({200, 200}, 0, 0, 1);
    const QImage inset = washerIconImage({200, 200}, 0, 0.1, 1);
    // Without a margin the machine touches the square's edges and casts nothing.
    EXPECT_EQ(bare.pixelColor(100, 1).alpha(), 255);
    EXPECT_EQ(bare.pixelColor(100, 198).alpha(), 255);
    // With 0.1 it spans 20…180, and a shadow shows round it, stronger below.
    EXPECT_EQ(inset.pixelColor(100, 12).alpha(), 0);
    EXPECT_EQ(inset.pixelColor(100, 22).alpha(), 255);
    const QColor shadow = inset.pixelColor(100, 181);
    EXPECT_GT(shadow.alpha(), 10);
    EXPECT_GT(shadow.alpha(), inset.pixelColor(100, 19).alpha());
    EXPECT_LT(shadow.value(), 60);
    EXPECT_EQ(inset.pixelColor(100, 199).alpha(), 0);
    // A canvas wider than tall: the machine stands in the middle third.
    const QImage wide = washerIconImage({300, 100}, 0, 0, 1);
    EXPECT_EQ(wide.pixelColor(98, 50).alpha(), 0);
    EXPECT_EQ(wide.pixelColor(102, 50).alpha(), 255);
    EXPECT_EQ(wide.pixelColor(202, 50).alpha(), 0);
    // The glass is aqua at the door centre's height, its lamp lit.
    EXPECT_TRUE(near(bare.pixelColor(42, 32), QColor(76, 205, 227)));
}

TEST(IconScreens, TheIconsSideBySide) {
    testing::saveStrip("art-icons", {{"AquaIcon", art::aquaIconImage(160)},
                                     {"time 0", washerIconImage({160, 160}, 0, 0, 1)},
                                     {"time 2.6", washerIconImage({160, 160}, 2.6, 0, 1)},
                                     {"margin 0.1", washerIconImage({160, 160}, 0, 0.1, 1)},
                                     {"tall 1.5", washerIconImage({120, 180}, 0, 0, 1.5)}});
}

TEST(LiveWasherIcon, FlowsWithTheClockSince2001AndStandsStillWhenAsked) {
    testing::Screen screen(R"(LiveWasherIcon { objectName: "icon"; width: 64; height: 64 })",
                           {100, 100});
    auto* icon = screen.find<LiveWasherIconCanvas>("icon");
    ASSERT_TRUE(icon);
    const double since2001 =
        QDateTime::currentMSecsSinceEpoch() / 1000.0 - LiveWasherIconCanvas::referenceDate;
    EXPECT_NEAR(icon->time(), since2001, 5);
    EXPECT_TRUE(icon->ticking());
    EXPECT_TRUE(testing::waitUntil([icon] { return icon->entries() >= 3; }));
    icon->setAnimationsLive(false);
    EXPECT_FALSE(icon->ticking());
    icon->setAnimationsLive(true);
    icon->setReduceMotion(true);
    EXPECT_EQ(icon->time(), 0);
    EXPECT_FALSE(icon->ticking());
    screen.save("live-washer-icon-still");
}

// Small, the icon's water glides a fraction of a pixel a frame: it is drawn less often, so that
// no step moves it more than a quarter of a device pixel; large, 30 times a second.
TEST(LiveWasherIcon, TakesFewerEntriesWhereItsWaterMovesSlowlyOnScreen) {
    struct Case {
        int side;
        int fewest, most;  // entries in one second of 60 frames
    };
    const Case cases[] = {{26, 5, 9}, {64, 13, 18}, {200, 29, 31}};
    for (const Case& c : cases) {
        testing::Screen screen(
            QStringLiteral(R"(LiveWasherIcon { objectName: "icon"; width: %1; height: %1 })")
                .arg(c.side),
            {220, 220});
        auto* icon = screen.find<LiveWasherIconCanvas>("icon");
        ASSERT_TRUE(icon);
        double now = 1000;
        icon->setClock([&now] { return now; });
        icon->setVisible(false);
        icon->setVisible(true);
        const int first = icon->entries();
        for (int frame = 1; frame <= 60; ++frame) {
            now = 1000 + frame / 60.0;
            icon->frame();
        }
        const int entries = icon->entries() - first;
        EXPECT_GE(entries, c.fewest) << c.side;
        EXPECT_LE(entries, c.most) << c.side;
    }
}

TEST(BrandLogo, ReadsAsOneWordWithTheIconBeforeIt) {
    testing::Screen screen(R"(BrandLogo { objectName: "logo"; x: 16; y: 16 })", {200, 60});
    auto* logo = screen.find("logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(BrandMark::leadingRun() + BrandMark::trailingRun(), "Lumora");
    EXPECT_FALSE(BrandMark::leadingRun().isEmpty());
    EXPECT_FALSE(BrandMark::trailingRun().isEmpty());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(logo);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Lumora");
    EXPECT_EQ(accessible->childCount(), 0);  // the icon and the runs are not read apart

    auto* icon = logo->findChild<LiveWasherIconCanvas*>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 26);
    QList<QQuickItem*> runs;
    for (QQuickItem* item : logo->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuickText")) runs << item;
    }
    ASSERT_EQ(runs.size(), 2);
    const QPointF first = runs[0]->mapToItem(logo, QPointF(0, 0));
    const QPointF second = runs[1]->mapToItem(logo, QPointF(0, 0));
    EXPECT_NEAR(first.x(), 26 + 9, 0.01);
    // No gap between the runs beyond the kerning.
    EXPECT_NEAR(second.x(), first.x() + runs[0]->width() - 0.2, 0.01);
    EXPECT_EQ(runs[0]->property("font").value<QFont>().family(),
              runs[1]->property("font").value<QFont>().family());
    screen.save("brand-logo");
}

TEST(ApplicationIcon, TheBuildRendersEveryThemeSize) {
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString file = QStringLiteral(LUMORA_ICONS_DIR "/hicolor/%1x%1/apps/%2.png")
                                 .arg(side)
                                 .arg(LUMORA_ICON_NAME);
        const QImage image(file);
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  art::aquaIconImage(side))
            << side;
    }
}

}  // namespace
}  // namespace lumora::app
