/*
 * Turns window moves and left-button events into calls on a WaterInput. Entering a window installs
 * an event filter and move connections; leaving it, or destruction, undoes both through tearDown.
 * A press pokes the water and starts a repeating timer whose ticks report the hold until release.
 */
#include "app/kit/water/WaterInputReader.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace lumora::app {

WaterInputReader::WaterInputReader(QQuickItem* parent)
    : QQuickItem(parent), clock_(steadyWaterClock()) {
    // Never hit: clicks go to the controls beneath.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    holdTimer_.setInterval(holdIntervalMs);
    connect(&holdTimer_, &QTimer::timeout, this, &WaterInputReader::holdTick);
}

WaterInputReader::~WaterInputReader() {
    tearDown();
}

void WaterInputReader::setWater(WaterState* water) {
    if (water == water_) return;
    water_ = water;
    emit waterChanged();
    if (window_) reportOrigin();
}

WaterInput* WaterInputReader::target() const {
    if (standIn_) return standIn_;
    return water_.data();
}

void WaterInputReader::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange) return;
    // Runs for a null window too, so nothing stays attached to the window just left.
    tearDown();
    if (value.window) install(value.window);
}

void WaterInputReader::install(QQuickWindow* window) {
    window_ = window;
    reportOrigin();
    // Height counts as a move because the origin is the bottom edge.
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::heightChanged}) {
        moves_.push_back(connect(window, signal, this, &WaterInputReader::reportOrigin));
    }
    window->installEventFilter(this);
}

void WaterInputReader::tearDown() {
    // The release would no longer reach this item, so a running hold has to end here.
    holdTimer_.stop();
    for (const auto& connection : moves_) disconnect(connection);
    moves_.clear();
    if (window_) window_->removeEventFilter(this);
    window_.clear();
}

void WaterInputReader::reportOrigin() {
    WaterInput* input = target();
    if (!window_ || !input) return;
    // At y 100 and height 600 the origin's y is -700; moved up by 50 it is -650, so it grows.
    input->setWindowOrigin(QPointF(window_->x(), -(window_->y() + window_->height())));
    input->wake();
}

bool WaterInputReader::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF location = mapFromScene(mouse->scenePosition());
    if (type == QEvent::MouseMove) {
        // Followed even outside the bounds; holdTick does the bounds check.
        if (mouse->buttons() & Qt::LeftButton) holdPoint_ = location;
    } else if (mouse->button() != Qt::LeftButton) {
        // Only the left button stirs the water.
    } else if (type == QEvent::MouseButtonPress) {
        if (contains(location)) {
            if (WaterInput* input = target()) input->poke(location);
            startHold(location);
        }
    } else {
        // Any left release ends the hold, wherever the pointer is.
        holdTimer_.stop();
    }
    return false;  // the window handles every event as usual
}

void WaterInputReader::startHold(QPointF at) {
    holdTimer_.stop();
    holdPoint_ = at;
    holdStart_ = clock_();
    holdTimer_.start();
}

void WaterInputReader::holdTick() {
    WaterInput* input = target();
    // The timer keeps running, so a drag that comes back resumes the hold with its time still
    // counted from the press.
    if (!input || !contains(holdPoint_)) return;
    input->hold(holdPoint_, clock_() - holdStart_);
}

}  // namespace lumora::app
