// Pictures whose still parts are copied from images drawn in an earlier frame look as if every
// part were painted directly: for every scene and variant at several moments, at one and two
// device pixels per point; a new scene draws its still parts anew. A section art split into a
// backdrop of its still parts and canvases over the places where it moves looks like the whole
// picture, and nothing moves outside those places.
#include "app/kit/art/ArtPainter.h"
#include "app/kit/art/SectionArt.h"
#include "app/kit/art/WasherIcon.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace lumora::app {
namespace {

// Paints a picture at art time t, with or without a cache of its still parts.
using Paint = std::function<void(QPainter&, double t, art::StillParts*)>;

QImage render(const Paint& paint, int side, double ratio, double t, art::StillParts* still) {
    QImage image(static_cast<int>(side * ratio), static_cast<int>(side * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, t, still);
    return image;
}

// The largest difference of one channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(left[x]) - qRed(right[x])),
                                std::abs(qGreen(left[x]) - qGreen(right[x])),
                                std::abs(qBlue(left[x]) - qBlue(right[x])),
                                std::abs(qAlpha(left[x]) - qAlpha(right[x]))});
        }
    }
    return largest;
}

// Frames at several times through one cache, each against the picture painted directly. A part
// wrongly marked still shows in the later frames.
void expectFramesMatch(const Paint& paint, int side, const std::string& name) {
    for (const double ratio : {1.0, 2.0}) {
        art::StillParts still;
        still.beginScene(QStringLiteral("scene"));
        for (const double t : {0.4, 1.3, 2.9, 7.9, 31.4}) {
            const QImage direct = render(paint, side, ratio, t, nullptr);
            const QImage cached = render(paint, side, ratio, t, &still);
            EXPECT_LE(largestDifference(direct, cached), 2)
                << name << " at " << t << " s, " << ratio << " pixels per point";
        }
    }
}

TEST(ArtPainter, CachedFramesOfEverySectionArtMatchDirectPainting) {
    for (const art::Kind kind : art::allKinds) {
        for (const bool spinning : {false, true}) {
            const Paint paint = [&](QPainter& p, double t, art::StillParts* still) {
                art::paintSectionArt(p, kind, spinning, t, 120, still);
            };
            expectFramesMatch(paint, 120,
                              std::string(art::name(kind)) + (spinning ? " busy" : " resting"));
        }
    }
}

TEST(ArtPainter, CachedFramesOfTheWasherIconMatchDirectPainting) {
    for (const double margin : {0.0, 0.1}) {
        const Paint paint = [&](QPainter& p, double t, art::StillParts* still) {
            art::paintWasherIcon(p, QSizeF(48, 48), t, margin, 1, still);
        };
        expectFramesMatch(paint, 48, margin > 0 ? "washer icon with shadow" : "washer icon");
    }
}

// At rest every moving part only slides, turns, grows or fades: its image is drawn in the first
// frame, and later frames of the scene only place the images.
TEST(ArtPainter, AtRestMovingPartsAreDrawnOnceThenOnlyPlaced) {
    for (const art::Kind kind : {art::Kind::washer, art::Kind::folder, art::Kind::apps,
                                 art::Kind::shield, art::Kind::power}) {
        for (const double ratio : {1.0, 2.0}) {
            const Paint paint = [&](QPainter& p, double t, art::StillParts* still) {
                art::paintSectionArt(p, kind, false, t, 120, still);
            };
            art::StillParts still;
            still.beginScene(QStringLiteral("scene"));
            render(paint, 120, ratio, 0.4, &still);
            const int first = still.drawings();
            EXPECT_GT(first, static_cast<int>(still.size())) << art::name(kind);  // moving ones
            for (const double t : {1.3, 2.9, 7.9, 31.4}) {
                render(paint, 120, ratio, t, &still);
                EXPECT_EQ(still.drawings(), first)
                    << art::name(kind) << " at " << t << " s, " << ratio << " pixels per point";
            }
        }
    }
}

TEST(ArtPainter, StillPartsAreDrawnOnceAndAgainForANewScene) {
    art::StillParts still;
    int drawn = 0;
    const auto frame = [&](const QString& scene, QColor colour) {
        still.beginScene(scene);
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        art::ArtPainter art(painter, &still);
        art.still([&](QPainter& s) {
            ++drawn;
            s.fillRect(QRect(2, 2, 4, 4), colour);
        });
        painter.end();
        return image;
    };
    const QImage first = frame(QStringLiteral("a"), Qt::red);
    const QImage second = frame(QStringLiteral("a"), Qt::blue);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(second.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(second.pixelColor(7, 7).alpha(), 0);
    EXPECT_EQ(first, second);
    const QImage third = frame(QStringLiteral("b"), Qt::blue);
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(third.pixelColor(3, 3), QColor(Qt::blue));
}

// The section art as SectionArt shows it at rest: the still parts outside the moving areas, and
// the whole picture within each area.
QImage splitArt(art::Kind kind, double t, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QRegion outside(0, 0, side, side);
    std::vector<QRect> areas;
    for (const QRectF& area : art::movingAreas(kind, false))
        areas.push_back(art::areaInPoints(area, side).toAlignedRect());
    for (const QRect& area : areas) outside -= area;
    painter.setClipRegion(outside);
    art::paintSectionArt(painter, kind, false, 0, side, nullptr, art::ArtPainter::Parts::stillOnly);
    for (const QRect& area : areas) {
        QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter inner(&canvas);
        inner.translate(-area.topLeft());
        art::paintSectionArt(inner, kind, false, t, side);
        inner.end();
        painter.setClipping(false);
        painter.drawImage(area.topLeft(), canvas);
    }
    return image;
}

TEST(SectionArtSplit, TheBackdropAndTheMovingAreasShowTheWholePicture) {
    int split = 0;
    for (const art::Kind kind : art::allKinds) {
        EXPECT_TRUE(art::movingAreas(kind, true).empty()) << art::name(kind);
        if (art::movingAreas(kind, false).empty()) continue;
        ++split;
        for (const int side : {120, 300}) {
            for (const double t : {0.0, 0.9, 2.6, 4.1, 11.7}) {
                const QImage whole = render(
                    [&](QPainter& p, double at, art::StillParts*) {
                        art::paintSectionArt(p, kind, false, at, side);
                    },
                    side, 1, t, nullptr);
                EXPECT_LE(largestDifference(whole, splitArt(kind, t, side)), 2)
                    << art::name(kind) << " " << side << " points at " << t << " s";
            }
        }
    }
    EXPECT_GE(split, 2);  // the junk and large files intros at least
}

}  // namespace
}  // namespace lumora::app
