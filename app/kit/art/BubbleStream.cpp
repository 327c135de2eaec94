/*
 * Emits, ages and draws small bubbles on one steady clock that counts from the stream's creation.
 * A single-shot timer runs pass(), which lets the model prune and add a bubble, then restarts the
 * timer with the pause the model returns. paint() works out a bubble's look from its age, so no
 * position is kept between frames. Stopping the emitter starts a second timer, which ends the
 * rising state once the last life is over.
 */
#include "app/kit/art/BubbleStream.h"

#include "app/kit/theme/Palette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::app {

std::optional<BubbleLook> bubbleLook(const Bubble& bubble, double now, double width) {
    const double age = now - bubble.born;
    const double p = age / bubble.life;
    if (p >= 1) return std::nullopt;
    const double t = std::max(p, 0.0);
    // Fast at first, then slower: at age 0.6 of a life of 1.2, t is 0.5 and e is 0.75, so the
    // bubble is at y = 11.5 with 0.9 of its radius and alpha 0.5.
    const double e = 1 - (1 - t) * (1 - t);
    const double h = BubbleModel::canvasHeight;
    return BubbleLook{
        width * bubble.x + 3 * std::sin(5 * age + bubble.wobble),
        h - h * e,
        bubble.radius * (0.6 + 0.4 * e),
        std::min(1.0, age / 0.12) * (1 - t),
    };
}

BubbleModel::BubbleModel(std::uint32_t seed) : random_(seed) {}

int BubbleModel::emitterPass(double now) {
    std::erase_if(bubbles_, [now](const Bubble& b) { return now - b.born > b.life; });
    auto uniform = [this](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    };
    Bubble bubble{};
    bubble.x = uniform(0.12, 0.88);
    bubble.born = now;
    bubble.radius = uniform(1.8, 3.6);
    bubble.wobble = uniform(0, 2 * std::numbers::pi);
    bubble.life = uniform(0.9, 1.4);
    bubbles_.push_back(bubble);
    return std::uniform_int_distribution<int>(140, 240)(random_);
}

// Lives differ, so the newest bubble need not end last: one born at 0 with life 1.4 outlasts one
// born at 0.2 with life 0.9.
double BubbleModel::lastEnd() const {
    double end = 0;
    for (const Bubble& b : bubbles_) end = std::max(end, b.born + b.life);
    return end;
}

BubbleStream::BubbleStream(QQuickItem* parent) : QQuickPaintedItem(parent) {
    emitter_.setSingleShot(true);
    connect(&emitter_, &QTimer::timeout, this, &BubbleStream::pass);
    faded_.setSingleShot(true);
    connect(&faded_, &QTimer::timeout, this, [this] {
        setRising(false);
        update();  // the last frame drew the last bubble at its faintest
    });
}

void BubbleStream::setRising(bool rising) {
    if (rising == rising_) return;
    rising_ = rising;
    emit risingChanged();
}

double BubbleStream::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

void BubbleStream::setActive(bool active) {
    if (active == this->active()) return;
    emitter_.stop();  // at most one emitter: a new one replaces the old
    // A fade timer left from an earlier stop would end the rising state while new bubbles appear.
    faded_.stop();
    if (active) {
        setRising(true);
        pass();
    } else {
        // An end already past, or an empty list, is raised to 0, and the timer fires on a coming
        // turn of the event loop.
        const double left = model_.lastEnd() - now();
        faded_.start(static_cast<int>(std::ceil(std::max(left, 0.0) * 1000)));
    }
    emit activeChanged();
}

void BubbleStream::pass() {
    const bool had = hasBubbles();
    emitter_.start(model_.emitterPass(now()));
    // A pass adds a bubble after pruning, so the list is never empty again and this fires on the
    // first pass only.
    if (had != hasBubbles()) emit hasBubblesChanged();
    update();
}

void BubbleStream::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const double t = now();
    for (const Bubble& bubble : model_.bubbles()) {
        const auto look = bubbleLook(bubble, t, width());
        if (!look) continue;
        const QPointF centre(look->cx, look->cy);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colors::white(0.08 * look->alpha));
        painter->drawEllipse(centre, look->r, look->r);
        painter->setPen(QPen(colors::white(0.55 * look->alpha), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(centre, look->r, look->r);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colors::white(0.8 * look->alpha));
        painter->drawEllipse(QRectF(look->cx - 0.45 * look->r, look->cy - 0.55 * look->r,
                                    0.45 * look->r, 0.32 * look->r));
    }
}

}  // namespace lumora::app
