/*
 * Shows a QML snippet in a Quick window over a large files model, so that a test can drive the
 * views as a user would. The constructor creates the window and waits for its exposure; if the QML
 * does not load it records a failure and window_ stays null. Clicks go through the visible item
 * tree and wait for their target first, while pictures need a created window.
 */
#include "LargeFilesWindow.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include "app/kit/theme/UiSetup.h"

namespace lumora::app::testing {

LargeFilesWindow::LargeFilesWindow(LargeFilesModel& model, const QString& body) {
    setUpInterface(engine_);
    host_.setProperty("largeFiles", QVariant::fromValue<QObject*>(&model));
    QQmlComponent component(&engine_);
    component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Lumora.Ui
import Lumora.LargeFiles
Window {
    id: window
    width: 1100
    height: 720
    visible: true
    color: Theme.base
    required property LargeFilesModel model
    required property QtObject host
    ThemeBackground { anchors.fill: parent; section: "largeFiles" }
    %1
}
)")
                          .arg(body)
                          .toUtf8(),
                      QUrl("qrc:/test/LargeFilesWindow.qml"));
    // Both required properties have to be there at creation: set afterwards, they would leave the
    // component failing to create.
    window_ = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{"model", QVariant::fromValue(&model)}, {"host", QVariant::fromValue(&host_)}}));
    if (!window_) {
        ADD_FAILURE() << component.errorString().toStdString();
        return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
}

LargeFilesWindow::~LargeFilesWindow() {
    delete window_;
}

QQuickItem* LargeFilesWindow::find(const QString& objectName) const {
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
        // Hidden items are passed over, so an item that exists but is not shown yet counts as not
        // found. The first match in depth-first order wins.
        if (item->objectName() == objectName && item->isVisible()) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = walk(child)) return found;
        return nullptr;
    };
    return window_ ? walk(window_->contentItem()) : nullptr;
}

bool LargeFilesWindow::waitUntil(const std::function<bool()>& done) {
    // At most 3000 turns of 20 ms, about a minute. The condition is asked once more after the last
    // turn.
    for (int turn = 0; turn < 3000 && !done(); ++turn) QTest::qWait(20);
    return done();
}

bool LargeFilesWindow::click(const QString& objectName) {
    QQuickItem* item = nullptr;
    if (!waitUntil([&] { return (item = find(objectName)) != nullptr; })) return false;
    const QPointF middle(item->width() / 2, item->height() / 2);
    QTest::mouseClick(window_, Qt::LeftButton, {}, item->mapToScene(middle).toPoint());
    QTest::qWait(30);
    return true;
}

void LargeFilesWindow::save(const QString& name, int settleMs) {
    QTest::qWait(settleMs);  // the screen's entrance settles
    QDir().mkpath(LUMORA_SCREENS_DIR);
    EXPECT_TRUE(window_->grabWindow().save(
        QStringLiteral(LUMORA_SCREENS_DIR "/largefiles-%1.png").arg(name)));
}

}  // namespace lumora::app::testing
