/*
 * Draws the water into one image and shows it through horizontal bands, repainting just those
 * whose pixels changed. A single-shot timer drives the frames: frame ticks the water when the
 * clock admits it, calls redraw if the picture changed, and arms the timer again while frames may
 * run. Setters and the water's signals go through updateFrames, which starts or stops that cycle.
 * A size change measures the water, lays the bands anew and redraws, in that order. The bands
 * refer to picture_ itself, so redraw swaps its content in place.
 */
#include "app/kit/water/WaterCanvas.h"

#include "app/kit/art/ClearImage.h"
#include "app/kit/water/WaterBand.h"
#include "app/kit/water/WaterPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace lumora::app {

namespace {

// Replaces the colour's own alpha rather than scaling it.
QColor withOpacity(QColor c, double opacity) {
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

void paintBubbles(QPainter* painter, const WaterState& water, const QColor& c) {
    for (const water::Bubble& bubble : water.bubbles()) {
        const auto mark = water::bubbleMark(bubble);
        if (!mark) continue;
        painter->setBrush(withOpacity(c, mark->fillOpacity));
        painter->setPen(QPen(withOpacity(c, mark->strokeOpacity), mark->strokeWidth));
        painter->drawEllipse(mark->centre, mark->radius, mark->radius);
        if (mark->highlight) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(
                QColor::fromRgbF(1, 1, 1, static_cast<float>(mark->highlightOpacity)));
            painter->drawEllipse(*mark->highlight);
        }
    }
    // Without this the rings would be filled with the brush left by the last bubble.
    painter->setBrush(Qt::NoBrush);
    for (const water::Pop& pop : water.pops()) {
        const water::PopRing ring = water::popRing(pop);
        painter->setPen(QPen(withOpacity(c, ring.opacity), ring.strokeWidth));
        painter->drawEllipse(ring.centre, ring.radius, ring.radius);
    }
}

// Whether rows [top, bottom) of two pictures of the same size differ in any pixel.
bool rowsDiffer(const QImage& a, const QImage& b, int top, int bottom) {
    // Compares whole scan lines, so both images must share size and format; redraw checks the size
    // first.
    const auto bytes = static_cast<std::size_t>(a.bytesPerLine());
    for (int y = top; y < bottom; ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) != 0) return true;
    }
    return false;
}

}  // namespace

WaterCanvas::WaterCanvas(QQuickItem* parent) : QQuickItem(parent) {
    // Single shot because the wait is worked out afresh for each frame as the water is stirred or
    // calms.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WaterCanvas::frame);
}

void WaterCanvas::setWater(WaterState* water) {
    if (water == water_) return;
    if (water_) disconnect(water_, nullptr, this, nullptr);
    water_ = water;
    if (water_) {
        connect(water_, &WaterState::sleepingChanged, this, &WaterCanvas::updateFrames);
        connect(water_, &WaterState::simChanged, this, &WaterCanvas::updateFrames);
        // A QPointer is already null when destroyed is emitted, so updateFrames finds no water and
        // stops the timer.
        connect(water_, &QObject::destroyed, this, &WaterCanvas::updateFrames);
    }
    emit waterChanged();
    // The new water must know its size before redraw paints it.
    measure();
    updateFrames();
    redraw();
}

void WaterCanvas::setAccent(const QColor& accent) {
    if (accent == accent_) return;
    accent_ = accent;
    emit accentChanged();
    // Drawn here because no frame may be coming: the water can be asleep or motion reduced.
    redraw();
}

void WaterCanvas::setReduceMotion(bool on) {
    if (on == reduceMotion_) return;
    reduceMotion_ = on;
    emit motionChanged();
    updateFrames();
}

void WaterCanvas::setAnimationsLive(bool live) {
    if (live == animationsLive_) return;
    animationsLive_ = live;
    emit motionChanged();
    updateFrames();
}

bool WaterCanvas::framesRunning() const {
    return water_ && water_->hasSim() && !water_->sleeping() && !reduceMotion_ && animationsLive_;
}

// Safe to call repeatedly: a timer already waiting is left alone, so a run of signals cannot keep
// putting off the next frame.
void WaterCanvas::updateFrames() {
    const bool running = framesRunning();
    if (!running) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        clock_.reset();  // a woken water makes its first frame at once
        schedule();
    }
    if (running == framesRunning_) return;
    framesRunning_ = running;
    emit framesRunningChanged();
}

double WaterCanvas::frameInterval() const {
    return water_ && water_->stirred() ? stirredInterval : calmingInterval;
}

void WaterCanvas::schedule() {
    const double wait = water_ ? clock_.untilNext(water_->now(), frameInterval()) : 0;
    // Rounded up so that the timer does not aim short of the due time: 1/30 s is 33.3 ms and
    // becomes 34.
    timer_.start(static_cast<int>(std::ceil(wait * 1000)));
}

void WaterCanvas::frame() {
    if (!water_) return;
    if (window()) water_->setDevicePixelRatio(window()->effectiveDevicePixelRatio());
    // Draws the water as it stands, with no tick and no further frame scheduled.
    if (reduceMotion_) return redraw();
    const double now = water_->now();
    if (clock_.admit(now, frameInterval())) {
        water_->tick(now);
        // A step that changed nothing visible leaves the picture on screen as it is.
        if (water_->pictureChanged()) redraw();
    }
    // Asked again after the tick, which may have changed whether the water sleeps.
    if (framesRunning()) schedule();
}

void WaterCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    measure();
    // A mere move leaves the picture valid.
    if (newGeometry.size() == oldGeometry.size()) return;
    layBands();
    redraw();
}

void WaterCanvas::measure() {
    if (water_) water_->measure(size());
}

void WaterCanvas::setCornerRadius(qreal radius) {
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    emit cornerRadiusChanged();
    redraw();
}

// A height of 100 gives ceil(100 / 24) = 5 bands, the last 4 points high. Bands already there are
// kept and resized, since the width may have changed too.
void WaterCanvas::layBands() {
    const auto count = static_cast<std::size_t>(std::max(std::ceil(height() / bandHeight), 0.0));
    while (bands_.size() > count) {
        delete bands_.back();
        bands_.pop_back();
    }
    while (bands_.size() < count) bands_.push_back(new WaterBand(picture_, this));
    for (std::size_t k = 0; k < count; ++k) {
        const double top = static_cast<double>(k) * bandHeight;
        bands_[k]->setPosition(QPointF(0, top));
        bands_[k]->setSize(QSizeF(width(), std::min<double>(bandHeight, height() - top)));
    }
}

QImage WaterCanvas::drawPicture() const {
    // Outside a window there is no screen to ask, so one pixel per point is used.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage image = clearImage(size(), ratio);
    if (image.isNull() || !water_) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (cornerRadius_ > 0) {
        QPainterPath shape;
        shape.addRoundedRect(boundingRect(), cornerRadius_, cornerRadius_);
        painter.setClipPath(shape);
    }
    paintWater(&painter, *water_, accent_);
    return image;
}

void WaterCanvas::redraw() {
    // The new picture is drawn in full before it replaces the old one, which is kept for the
    // comparison.
    QImage previous = std::exchange(picture_, drawPicture());
    // With another size or ratio the rows do not correspond, so every band is repainted.
    const bool comparable = previous.size() == picture_.size() &&
                            previous.devicePixelRatio() == picture_.devicePixelRatio();
    const double ratio = picture_.devicePixelRatio();
    repainted_ = QRectF();
    for (WaterBand* band : bands_) {
        const QRectF frame(band->position(), band->size());
        // Rounded outwards, so a pixel row shared by two bands counts for both. At ratio 1.3 the
        // band from 24 to 48 points covers rows 31 up to 63, and the clamps keep them inside the
        // image.
        const int top =
            std::clamp(static_cast<int>(std::floor(frame.top() * ratio)), 0, picture_.height());
        const int bottom =
            std::clamp(static_cast<int>(std::ceil(frame.bottom() * ratio)), top, picture_.height());
        if (comparable && !rowsDiffer(previous, picture_, top, bottom)) continue;
        band->update();
        repainted_ |= frame;
    }
}

// Paints nothing without a simulation. The liquid goes first so that bubbles and rings lie over
// it.
void WaterCanvas::paintWater(QPainter* painter, const WaterState& water, const QColor& accent) {
    const fluid::FluidSim* sim = water.sim();
    if (!sim) return;
    const QSizeF size = water.size();
    const QImage liquid = liquidPicture(water.mask(), accent, water::shades(water.murk()),
                                        water::gradientAxis(size, sim->gravity()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QPointF(0, 0), liquid);
    painter->setRenderHint(QPainter::Antialiasing);
    paintBubbles(painter, water, accent);
}

}  // namespace lumora::app
