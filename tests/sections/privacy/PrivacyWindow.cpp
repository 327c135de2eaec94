/*
 * Shows a QML body in a live window built around a given privacy model and lets a test find, click
 * and capture what it draws. The constructor returns only after waiting for the window to be
 * exposed. `click` polls `find` through `waitUntil`, so an item that appears late is still hit. If
 * the window was not created, the failure is already recorded, `find` yields null and `click`
 * returns false after the whole wait.
 */
#include "PrivacyWindow.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include "app/kit/theme/UiSetup.h"

namespace lumora::app::testing {

PrivacyWindow::PrivacyWindow(PrivacyModel& privacy, const QString& body) {
    setUpInterface(engine_);
    host_.setProperty("privacy", QVariant::fromValue<QObject*>(&privacy));
    QQmlComponent component(&engine_);
    component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Lumora.Ui
import Lumora.Privacy
Window {
    id: window
    width: 1100
    height: 720
    visible: true
    color: Theme.base
    required property PrivacyModel privacy
    required property QtObject host
    ThemeBackground { anchors.fill: parent; section: "privacy" }
    %1
}
)")
                          .arg(body)
                          .toUtf8(),
                      QUrl("qrc:/test/PrivacyWindow.qml"));
    if (!component.isReady()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return;
    }
    // The root declares both properties `required`, so they must come with the creation itself;
    // set afterwards, they would be too late and the creation would fail.
    window_ = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{"privacy", QVariant::fromValue(&privacy)}, {"host", QVariant::fromValue(&host_)}}));
    if (!window_) {
        ADD_FAILURE() << component.errorString().toStdString();
        return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
}

// The caller owns the object a component creates. It goes here, in the body, because the engine
// behind its bindings must outlive it.
PrivacyWindow::~PrivacyWindow() {
    delete window_;
}

// Depth first from the content item, a parent before its children: with a repeated objectName the
// first visible match wins.
QQuickItem* PrivacyWindow::find(const QString& objectName) const {
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == objectName && item->isVisible()) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = walk(child)) return found;
        return nullptr;
    };
    return window_ ? walk(window_->contentItem()) : nullptr;
}

// Waits at most 3000 × 20 ms, about a minute. `done` runs before each wait and once more for the
// result, so it must bear repeated calls.
bool PrivacyWindow::waitUntil(const std::function<bool()>& done) {
    for (int turn = 0; turn < 3000 && !done(); ++turn) QTest::qWait(20);
    return done();
}

bool PrivacyWindow::click(const QString& objectName) {
    QQuickItem* item = nullptr;
    if (!waitUntil([&] { return (item = find(objectName)) != nullptr; })) return false;
    // The middle is in the item's own coordinates: a 40 × 20 item whose corner lies at (100, 50)
    // in the scene is clicked at (120, 60).
    const QPointF middle(item->width() / 2, item->height() / 2);
    QTest::mouseClick(window_, Qt::LeftButton, {}, item->mapToScene(middle).toPoint());
    QTest::qWait(30);
    return true;
}

void PrivacyWindow::save(const QString& name, int settleMs) {
    QTest::qWait(settleMs);  // the screen's entrance settles
    QDir().mkpath(LUMORA_SCREENS_DIR);
    EXPECT_TRUE(
        window_->grabWindow().save(QStringLiteral(LUMORA_SCREENS_DIR "/privacy-%1.png").arg(name)));
}

}  // namespace lumora::app::testing
