// Large fills painted on the thread that paints: an image drawn in bands looks as drawn at once,
// and the pictures the art paints at rest, frame after frame, never wait for a thread of Qt's
// pool.
#include "app/kit/art/PaintBands.h"
#include "app/kit/art/SectionArt.h"
#include "app/kit/art/WasherIcon.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <cmath>
#include <functional>

namespace lumora::app {
namespace {

// Every thread of Qt's global pool taken by a task that waits until released, for 10 s at most:
// a fill handed to the pool meanwhile waits for the rest of that time.
class HeldPool {
  public:
    HeldPool() {
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->waitForDone();  // no idle thread is left to take a fill
        threads_ = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        pool->start([this] {
            held_.release();
            ranOut_ = !release_.tryAcquire(1, 10'000);
        });
        held_.acquire();
    }
    ~HeldPool() { release(); }
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;

    // Whether anything waited for the pool while it was held.
    bool release() {
        if (!released_) {
            released_ = true;
            release_.release();
            QThreadPool::globalInstance()->waitForDone();
            QThreadPool::globalInstance()->setMaxThreadCount(threads_);
        }
        return ranOut_;
    }

  private:
    QSemaphore held_, release_;
    bool ranOut_ = false;
    bool released_ = false;
    int threads_ = 0;
};

QImage clearDevice(int side, double ratio) {
    QImage image(static_cast<int>(std::ceil(side * ratio)),
                 static_cast<int>(std::ceil(side * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// Bands that overlapped would paint a row twice, bands that left one out would miss it.
TEST(PaintBands, AnImageDrawnInBandsIsTheImageDrawnAtOnce) {
    QImage sprite(130, 110, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(1, 1, 128, 108), QColor(40, 90, 200, 140));
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawEllipse(QRectF(20.5, 10.3, 80, 90));
    }
    struct Case {
        const char* name;
        QTransform transform;
        bool antialiased;
    };
    const Case cases[] = {
        {"upright", QTransform::fromTranslate(7, 9), true},
        {"upright at a fraction of a point", QTransform::fromTranslate(7.3, 9.6), true},
        {"scaled", QTransform(0.83, 0, 0, 1.21, 3.5, 2.25), true},
        {"turned", QTransform().translate(60, 10).rotate(17), false},
        {"turned a little", QTransform().translate(20, 30).rotate(-2.5), false},
    };
    for (const Case& c : cases) {
        for (const double ratio : {1.0, 1.25, 2.0}) {
            for (const bool clipped : {false, true}) {
                const auto draw = [&](bool inBands) {
                    QImage image = clearDevice(200, ratio);
                    QPainter painter(&image);
                    if (clipped) painter.setClipRect(QRectF(30.5, 0, 100, 170));
                    painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    painter.setOpacity(0.8);
                    painter.setTransform(c.transform);
                    const QRectF area(QPointF(0, 0), sprite.size());
                    if (!inBands) {
                        painter.drawImage(QPointF(0, 0), sprite);
                    } else {
                        art::paintInBands(painter, area,
                                          [&] { painter.drawImage(QPointF(0, 0), sprite); });
                    }
                    painter.end();
                    return image;
                };
                EXPECT_EQ(draw(true), draw(false)) << c.name << ", " << ratio << " pixels per point"
                                                   << (clipped ? ", clipped" : "");
            }
        }
    }
}

// Painted on the GUI thread, a fill handed to the pool would wait for its threads' turns: under
// load, for the scheduler; at rest, it wakes them 30 times a second.
TEST(PaintBands, PicturesAtRestNeverWaitForQtsPool) {
    using Paint = std::function<void(QPainter&, double t, art::StillParts*)>;
    struct Case {
        std::string name;
        Paint paint;
        int side;
    };
    std::vector<Case> cases;
    // The scenes whose moving parts at rest only slide, turn or fade: images placed.
    for (const art::Kind kind : art::allKinds) {
        if (art::movingAreas(kind, false).empty()) continue;
        cases.push_back({std::string(art::name(kind)),
                         [kind](QPainter& p, double t, art::StillParts* still) {
                             art::paintSectionArt(p, kind, false, t, 240, still);
                         },
                         240});
    }
    cases.push_back({"the washer icon",
                     [](QPainter& p, double t, art::StillParts* still) {
                         art::paintWasherIcon(p, QSizeF(48, 48), t, 0, 1, still);
                     },
                     48});
    for (const Case& c : cases) {
        for (const double ratio : {1.0, 2.0}) {
            art::StillParts still;
            still.beginScene(QStringLiteral("scene"));
            const auto frame = [&](double t) {
                QImage image = clearDevice(c.side, ratio);
                QPainter painter(&image);
                c.paint(painter, t, &still);
            };
            frame(0.4);  // the first frame draws the scene's parts
            HeldPool pool;
            for (const double t : {1.3, 2.9, 7.9}) frame(t);
            EXPECT_FALSE(pool.release()) << c.name << ", " << ratio << " pixels per point";
        }
    }
}

}  // namespace
}  // namespace lumora::app
