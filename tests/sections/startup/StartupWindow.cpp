/*
 * Builds a QML window around a startup model and a snippet of view code, then lets a test drive it
 * like a user. The constructor compiles the snippet into a window and waits for it to be exposed.
 * Clicks look items up by object name, polling while the event loop runs, and screenshots are
 * grabbed after a settling wait.
 */
#include "StartupWindow.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include "app/kit/theme/UiSetup.h"

namespace lumora::app::testing {

StartupWindow::StartupWindow(StartupModel& startup, const QString& body, int width) {
    setUpInterface(engine_);
    host_.setProperty("startup", QVariant::fromValue<QObject*>(&startup));
    QQmlComponent component(&engine_);
    // The body fills %1 before the width fills %2, so a body must not contain %1 or similar
    // markers itself: the width would land there.
    component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Lumora.Ui
import Lumora.Startup
Window {
    id: window
    width: %2
    height: 720
    visible: true
    color: Theme.base
    required property StartupModel startup
    required property QtObject host
    ThemeBackground { anchors.fill: parent; section: "startup" }
    %1
}
)")
                          .arg(body)
                          .arg(width)
                          .toUtf8(),
                      QUrl("qrc:/test/StartupWindow.qml"));
    // A component with errors cannot be created (and Qt would crash trying).
    if (component.isError()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return;
    }
    // Required properties must be given at creation, or the window is not created.
    window_ = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{"startup", QVariant::fromValue(&startup)}, {"host", QVariant::fromValue(&host_)}}));
    if (!window_) {
        ADD_FAILURE() << component.errorString().toStdString();
        return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
}

StartupWindow::~StartupWindow() {
    // Deleted here, while engine_ still exists.
    delete window_;
}

QQuickItem* StartupWindow::find(const QString& objectName) const {
    // Depth first, parent before children; a hidden match is passed over and the search goes on.
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == objectName && item->isVisible()) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = walk(child)) return found;
        return nullptr;
    };
    return window_ ? walk(window_->contentItem()) : nullptr;
}

bool StartupWindow::waitUntil(const std::function<bool()>& done) {
    // Up to 3000 turns of 20 ms, about a minute; the condition is asked once more afterwards, so
    // it must stay true when repeated.
    for (int turn = 0; turn < 3000 && !done(); ++turn) QTest::qWait(20);
    return done();
}

bool StartupWindow::click(const QString& objectName) {
    QQuickItem* item = nullptr;
    if (!waitUntil([&] { return (item = find(objectName)) != nullptr; })) return false;
    // A 200 by 40 item is clicked at (100, 20), mapped to the scene.
    const QPointF middle(item->width() / 2, item->height() / 2);
    QTest::mouseClick(window_, Qt::LeftButton, {}, item->mapToScene(middle).toPoint());
    QTest::qWait(30);
    return true;
}

void StartupWindow::save(const QString& name, int settleMs) {
    QTest::qWait(settleMs);  // the screen's entrance settles
    QDir().mkpath(LUMORA_SCREENS_DIR);
    EXPECT_TRUE(
        window_->grabWindow().save(QStringLiteral(LUMORA_SCREENS_DIR "/startup-%1.png").arg(name)));
}

}  // namespace lumora::app::testing
