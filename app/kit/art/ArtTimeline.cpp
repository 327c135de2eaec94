#include "app/kit/art/ArtTimeline.h"

#include "app/kit/art/ClearImage.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace lumora::app {

ArtTimeline::ArtTimeline(Now now, QQuickItem* parent)
    : QQuickPaintedItem(parent), now_(std::move(now)), appeared_(now_()), entry_(appeared_) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ArtTimeline::frame);
}

void ArtTimeline::setReduceMotion(bool on) {
    if (on == reduceMotion_) return;
    reduceMotion_ = on;
    repaint();  // the picture may show its still instant at once
    reschedule();
    emit motionChanged();
}

void ArtTimeline::setAnimationsLive(bool live) {
    if (live == animationsLive_) return;
    animationsLive_ = live;
    reschedule();
    emit motionChanged();
}

void ArtTimeline::enter(double now) {
    entry_ = now;
    ++entries_;
    refresh();
}

void ArtTimeline::repaint() {
    stale_ = true;
    ++pictures_;
    update();
}

void ArtTimeline::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) repaint();
}

QImage ArtTimeline::render(double ratio) {
    QImage image = clearImage(size(), ratio);
    if (image.isNull()) return image;
    // Here, on the thread that draws the window: handed to another thread and waited for, the
    // picture would wait for the scheduler to run that thread, which under load takes long. The
    // art draws its large images in bands (PaintBands), which Qt's raster engine does not share
    // out to its pool's threads: at rest a picture waits for no other thread.
    QPainter painter(&image);
    paintPicture(painter);
    painter.end();
    return image;
}

void ArtTimeline::refresh() {
    // Without a picture shown yet the next frame paints one anyway.
    if (stale_ || picture_.isNull() || !window()) return repaint();
    QImage next = render(picture_.devicePixelRatio());
    if (next == picture_) return;
    picture_ = std::move(next);
    ++pictures_;
    update();
}

void ArtTimeline::paint(QPainter* painter) {
    const double ratio = painter->device()->devicePixelRatioF();
    if (stale_ || picture_.devicePixelRatio() != ratio) picture_ = render(ratio);
    stale_ = false;
    if (!picture_.isNull()) painter->drawImage(QPointF(0, 0), picture_);
}

void ArtTimeline::schedule() {
    timer_.stop();
    if (!shown_ || paused()) return;
    const double wait = clock_.untilNext(now_(), minimumInterval());
    timer_.start(static_cast<int>(std::ceil(wait * 1000)));
}

void ArtTimeline::frame() {
    if (!shown_ || paused()) return;
    const double now = now_();
    if (clock_.admit(now, minimumInterval())) enter(now);
    schedule();
}

void ArtTimeline::reschedule() {
    // Resuming makes an entry at once when one is due: the picture jumps to the current time.
    timer_.stop();
    frame();
}

void ArtTimeline::appear() {
    appeared_ = now_();
    clock_.reset();
    clock_.admit(appeared_, minimumInterval());
    enter(appeared_);  // the first entry, paused or not
    schedule();
}

void ArtTimeline::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change != ItemSceneChange && change != ItemVisibleHasChanged) return;
    // On a scene change the item may not know its new window yet.
    const bool shown =
        change == ItemSceneChange ? data.window != nullptr && isVisible() : onScreen();
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
        appear();
    } else {
        timer_.stop();
    }
}

}  // namespace lumora::app
