// Waiting, bounded, for what an offscreen Quick window is to show next: a test runs the event loop
// until the state it checks holds (laid out, every entrance played, every eased property at rest,
// an asynchronous answer in), never for a fixed time, so a loaded machine whose frames and timers
// come late only makes it wait longer. Header only: the interface tests link Qt, the rest do not.
#pragma once

#include <QtQuickTest/quicktest.h>
#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_set>

namespace lumora::app::testing {

// Generous: beside other builds a frame may take seconds, an entrance many of them.
inline constexpr int settleLimitMs = 60'000;

// Runs the event loop (at least once: what a click or a key posted is delivered) until `done`
// holds; false when it did not within `limitMs`.
inline bool waitUntil(const std::function<bool()>& done, int limitMs = settleLimitMs) {
    const QDeadlineTimer deadline(limitMs);
    QCoreApplication::processEvents();
    while (!done()) {
        if (deadline.hasExpired()) return done();
        QTest::qWait(20);
    }
    return true;
}

// No item of the window waits to be laid out and its content has the window's size (a resize
// reaches it through the event loop): what a click, a key or a resize changed stands in its place.
inline bool laidOut(QQuickWindow* window) {
    return window && !QQuickTest::qIsPolishScheduled(window) &&
           window->contentItem()->width() == window->width() &&
           window->contentItem()->height() == window->height();
}

// Every entrance below `item` has played: each AppearIn at full opacity in its place, and a
// confirmation layer that is up has fully risen (a click beside its card before that reaches what
// lies beneath, its panel is not yet shown).
inline bool still(const QQuickItem* item) {
    if (item->inherits("lumora::app::AppearIn") &&
        (item->opacity() < 1 || item->property("shift").toDouble() != 0))
        return false;
    const bool confirmLayer =
        item->objectName() == QStringLiteral("confirm.overlay") ||
        QByteArray(item->metaObject()->className()).startsWith("ConfirmOverlay");
    if (confirmLayer && item->property("up").toBool() && item->property("presence").toDouble() < 1)
        return false;
    for (const QQuickItem* child : item->childItems())
        if (!still(child)) return false;
    return true;
}

namespace settling {

// Numbers are compared to a millionth: an animation's last step may land an ulp beside.
inline bool atTarget(const QVariant& value, const QVariant& target) {
    if (value.metaType() == QMetaType::fromType<QColor>())  // as drawn, whatever its spec
        return value.value<QColor>().rgba() == target.value<QColor>().rgba();
    bool numbers = false, targetNumber = false;
    const double a = value.toDouble(&numbers), b = target.toDouble(&targetNumber);
    if (numbers && targetNumber) return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
    return value == target;
}

// The first object at or below `object` still on its way, or null.
inline const QObject* moving(const QObject* object, std::unordered_set<const QObject*>& seen) {
    if (!seen.insert(object).second) return nullptr;
    // Animation.Infinite (an animator may hold it as any negative count) never ends.
    if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool() &&
        object->property("loops").toInt() >= 0)
        return object;
    if (object->inherits("QQuickBehavior")) {
        const QVariant target = object->property("targetValue");
        const auto property = object->property("targetProperty").value<QQmlProperty>();
        if (target.isValid() && property.isValid() && !atTarget(property.read(), target))
            return object;
    }
    for (const QObject* child : object->children())
        if (const QObject* found = moving(child, seen)) return found;
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        for (const QQuickItem* child : item->childItems())
            if (const QObject* found = moving(child, seen)) return found;
    return nullptr;
}

}  // namespace settling

// Nothing below `object` eases: every Behavior has brought its property to the value last set and
// no animation that ends is running. An item is reached through its parent object and its parent
// item alike.
inline bool eased(const QObject* object) {
    std::unordered_set<const QObject*> seen;
    return settling::moving(object, seen) == nullptr;
}

// What in the window is still on its way, for a failure's message: an item not laid out or not
// entered, or the animation or Behavior (with its property and its item) still running.
inline std::string stillMoving(QQuickWindow* window) {
    if (!laidOut(window)) return "the window waits to be laid out";
    if (!still(window->contentItem())) return "an entrance is playing";
    std::unordered_set<const QObject*> seen;
    const QObject* found = settling::moving(window->contentItem(), seen);
    if (!found) return "nothing";
    QString text = QString::fromLatin1(found->metaObject()->className());
    const auto property = found->property("targetProperty").value<QQmlProperty>();
    if (property.isValid())
        text += QStringLiteral(" on %1 of %2 «%3»")
                    .arg(property.name(),
                         QString::fromLatin1(property.object()->metaObject()->className()),
                         property.object()->objectName());
    else if (found->parent())
        text += QStringLiteral(" in %1 «%2»")
                    .arg(QString::fromLatin1(found->parent()->metaObject()->className()),
                         found->parent()->objectName());
    return text.toStdString();
}

// Waits until the window has drawn `frames` more frames: what a test set by hand (the water's
// solver run on) is on the screen.
inline bool waitUntilDrawn(QQuickWindow* window, int frames = 3) {
    int swapped = 0;
    const auto counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++swapped; });
    const bool drawn = waitUntil([&] {
        window->update();
        return swapped >= frames;
    });
    QObject::disconnect(counting);
    return drawn;
}

// Waits until the window is laid out.
inline bool waitUntilLaidOut(QQuickWindow* window, int limitMs = settleLimitMs) {
    return waitUntil([&] { return laidOut(window); }, limitMs);
}

// Waits until the window is laid out and every entrance in it has played.
inline bool waitUntilStill(QQuickWindow* window, int limitMs = settleLimitMs) {
    return waitUntil([&] { return laidOut(window) && still(window->contentItem()); }, limitMs);
}

// Waits until the window is laid out, every entrance played and nothing eases any more (an eased
// width, a slide, rolling digits have come to rest), however slowly the frames come.
inline bool waitUntilEased(QQuickWindow* window, int limitMs = settleLimitMs) {
    return waitUntil(
        [&] {
            return laidOut(window) && still(window->contentItem()) && eased(window->contentItem());
        },
        limitMs);
}

}  // namespace lumora::app::testing
