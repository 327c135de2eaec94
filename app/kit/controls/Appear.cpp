/*
 * Times the entrance of content. A StaggerList restarts its epoch when its key changes; an
 * AppearIn starts clear and shifted, and once it is both complete and in a window it asks for an
 * animation based on the time since that epoch. The fade and the slide share one duration, curve
 * and delay, and run once per item.
 */
#include "app/kit/controls/Appear.h"

#include "app/kit/theme/Motion.h"
#include "app/kit/theme/Spring.h"
#include "app/kit/theme/Timing.h"

#include <QTimer>
#include <chrono>
#include <cmath>

namespace lumora::app {

double motionClock() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

StaggerList::StaggerList(QQuickItem* parent) : QQuickItem(parent), epoch_(motionClock()) {}

void StaggerList::setKey(const QVariant& key) {
    if (keySet_ && key == key_) return;
    if (keySet_) epoch_ = motionClock();  // the first value is not a change
    keySet_ = true;
    key_ = key;
    emit keyChanged();
}

AppearIn::AppearIn(QQuickItem* parent)
    : QQuickItem(parent), fade_(this, "opacity"), slide_(this, "shift") {
    setOpacity(0);
}

void AppearIn::setDelay(qreal delay) {
    if (delay == delay_) return;
    delay_ = delay;
    emit changed();
}

void AppearIn::setOffset(qreal offset) {
    if (offset == offset_) return;
    offset_ = offset;
    // Only while still hidden: after appear has run, the slide animation drives the shift, and a
    // new start offset would make the item jump.
    if (!shown_) setShift(motion::appearStartOffset(offset_, reduceMotion_));
    emit changed();
}

void AppearIn::setReduceMotion(bool on) {
    if (on == reduceMotion_) return;
    reduceMotion_ = on;
    if (!shown_) setShift(motion::appearStartOffset(offset_, reduceMotion_));
    emit changed();
}

void AppearIn::setShift(qreal shift) {
    if (shift == shift_) return;
    shift_ = shift;
    emit shiftChanged();
}

void AppearIn::componentComplete() {
    QQuickItem::componentComplete();
    setShift(motion::appearStartOffset(offset_, reduceMotion_));
    // Without a window yet, itemChange starts the entrance when the item joins one.
    if (window()) appear();
}

void AppearIn::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Waits for completion, so that delay, offset and reduceMotion have been set from QML before
    // they are read.
    if (change == ItemSceneChange && data.window && isComponentComplete()) appear();
}

StaggerList* AppearIn::enclosingList() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* list = qobject_cast<StaggerList*>(item)) return list;
    }
    return nullptr;
}

void AppearIn::appear() {
    if (shown_) return;
    // Set at once, not when the delay ends, so a second call during the wait does nothing.
    shown_ = true;
    std::optional<double> sinceEpoch;
    // Stays empty when no StaggerList encloses the item, which differs from 0 seconds after an
    // epoch.
    if (const StaggerList* list = enclosingList()) sinceEpoch = motionClock() - list->epoch();
    const motion::Appear animation = motion::appearAnimation(sinceEpoch, delay_, reduceMotion_);
    const QEasingCurve curve =
        animation.kind == motion::Appear::Kind::spring ? themeSpringCurve() : easeOutCurve();
    const int ms = static_cast<int>(std::lround(animation.duration * 1000));
    for (QPropertyAnimation* a : {&fade_, &slide_}) {
        a->stop();
        a->setDuration(ms);
        a->setEasingCurve(curve);
    }
    fade_.setStartValue(0.0);
    fade_.setEndValue(1.0);
    slide_.setStartValue(shift_);
    slide_.setEndValue(0.0);
    // With this as its context the timer is dropped if the item is destroyed during the delay. A
    // delay of 0.05 s becomes 50 ms.
    QTimer::singleShot(static_cast<int>(std::lround(animation.delay * 1000)), this, [this] {
        fade_.start();
        slide_.start();
    });
    emit shownChanged();
}

}  // namespace lumora::app
