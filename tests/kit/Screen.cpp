/*
 * Wraps a QML body in a Window, shows it, sends it mouse events and turns what it drew into PNG
 * files. The constructor must succeed first: find, actions and changes tolerate a missing window,
 * while click, hover and the two save calls need one. Failures are reported through non-fatal
 * gtest checks, so a test runs on after them.
 */
#include "kit/Screen.h"

#include "app/kit/theme/UiSetup.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QQmlComponent>
#include <QTest>

namespace lumora::app::testing {

Screen::Screen(const QString& body, QSize size, const QVariantMap& initial) {
    setUpInterface(engine_);
    // The body is substituted last, so a percent marker inside it is not taken for a place of the
    // width or height.
    const QString source = QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Lumora.Ui
Window {
    id: window
    width: %1
    height: %2
    visible: true
    color: Theme.base
    property int actions: 0
    property int changes: 0
    %3
}
)")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(body);
    QQmlComponent component(&engine_);
    component.setData(source.toUtf8(), QUrl("qrc:/test/Screen.qml"));
    window_ = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(initial));
    // Null after a QML error or when the root is no QQuickWindow; the test goes on, and loaded()
    // then returns false.
    if (!window_) {
        ADD_FAILURE() << component.errorString().toStdString();
        return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
}

Screen::~Screen() {
    // Runs before engine_ is destroyed, so the QML objects go while their engine still exists.
    delete window_;
}

namespace {

// Walks the visual tree: items a Repeater makes have no QObject parent to search.
QQuickItem* findInTree(QQuickItem* item, const QString& objectName) {
    // A parent is checked before its children, so the first match in depth-first order wins.
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findInTree(child, objectName)) return found;
    }
    return nullptr;
}

}  // namespace

QQuickItem* Screen::find(const QString& objectName) const {
    if (!window_) return nullptr;
    return findInTree(window_->contentItem(), objectName);
}

int Screen::actions() const {
    // -1 tells a window that failed to load from a count of 0.
    return window_ ? window_->property("actions").toInt() : -1;
}
int Screen::changes() const {
    return window_ ? window_->property("changes").toInt() : -1;
}

void Screen::click(QQuickItem* item, std::optional<QPointF> at) {
    // The point is in the item's own coordinates; without one, a 120 by 40 item is clicked at (60,
    // 20).
    const QPointF local = at.value_or(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    EXPECT_TRUE(waitUntilLaidOut(window_));
}

void Screen::hover(QQuickItem* item) {
    QTest::mouseMove(window_,
                     item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    EXPECT_TRUE(waitUntilLaidOut(window_));
}

QImage Screen::save(const QString& name) {
    EXPECT_TRUE(waitUntilEased(window_))
        << name.toStdString() << " did not settle: " << stillMoving(window_);
    return saveNow(name);
}

QImage Screen::saveNow(const QString& name) {
    EXPECT_TRUE(waitUntilDrawn(window_)) << name.toStdString() << " was not drawn";
    const QImage image = window_->grabWindow();
    // QImage::save does not create folders, so the path must exist first.
    QDir().mkpath(LUMORA_SCREENS_DIR);
    EXPECT_TRUE(image.save(QStringLiteral(LUMORA_SCREENS_DIR "/%1.png").arg(name)));
    return image;
}

}  // namespace lumora::app::testing
