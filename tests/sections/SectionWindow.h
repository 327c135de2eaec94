// An offscreen window holding some QML with the kit's and one section's modules, given the
// section's model under a property of its own.
// Controls are found by objectName and clicked in their middle; pictures go to the build folder's
// screens/. Header only: each section's test executable builds from its own folder.
#pragma once

#include <QtQuickTest/quicktest.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <vector>

#include "app/kit/theme/UiSetup.h"
#include "support/WindowSettling.h"

namespace lumora::app::testing {

class SectionWindow {
  public:
    struct Section {
        QString module;     // the QML module after "Lumora.", e.g. "Junk"
        QString modelType;  // the model's QML type
        QString property;   // the model's property in the window
        QString name;       // the section's raw value: the background
        QString pictures;   // the pictures' file name prefix
    };

    SectionWindow(const Section& section, QObject& model, const QString& body, int width = 1100)
        : section_(section) {
        setUpInterface(engine_);
        QQmlComponent component(&engine_);
        component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Lumora.Ui
import Lumora.%1
Window {
    id: window
    width: %2
    height: 720
    visible: true
    color: Theme.base
    required property %3 %4
    ThemeBackground { anchors.fill: parent; section: "%5" }
    %6
}
)")
                              .arg(section.module, QString::number(width), section.modelType,
                                   section.property, section.name, body)
                              .toUtf8(),
                          QUrl("qrc:/test/SectionWindow.qml"));
        // A component with errors cannot be created (and Qt would crash trying).
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        window_ = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{section.property, QVariant::fromValue(&model)}}));
        if (!window_) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    ~SectionWindow() { delete window_; }
    SectionWindow(const SectionWindow&) = delete;
    SectionWindow& operator=(const SectionWindow&) = delete;

    QQuickWindow* window() const { return window_; }

    // The first visible item `match` accepts, or null.
    QQuickItem* findIf(const std::function<bool(QQuickItem*)>& match) const {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (!item->isVisible()) return nullptr;
            if (match(item)) return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = walk(child)) return found;
            return nullptr;
        };
        return window_ ? walk(window_->contentItem()) : nullptr;
    }

    // The first visible item of that name, or null.
    QQuickItem* find(const QString& objectName) const {
        return findIf([&](QQuickItem* item) { return item->objectName() == objectName; });
    }

    // The first visible item that shows exactly `text`, or null.
    QQuickItem* findText(const QString& text) const {
        return findIf([&](QQuickItem* item) { return item->property("text").toString() == text; });
    }

    // Waits for a visible item of that name, clicks its middle and waits until what the click
    // changed is laid out; false when no such item came or the window did not settle.
    bool click(const QString& objectName) {
        QQuickItem* item = nullptr;
        if (!waitUntil([&] { return (item = find(objectName)) != nullptr; })) return false;
        const QPointF middle(item->width() / 2, item->height() / 2);
        QTest::mouseClick(window_, Qt::LeftButton, {}, item->mapToScene(middle).toPoint());
        return waitUntilLaidOut();
    }

    // Waits until no item waits to be laid out: what a click or a key changed stands in its
    // place. Entrances may still be playing (and stepped animations are the test's to move).
    bool waitUntilLaidOut() { return testing::waitUntilLaidOut(window_); }

    // Waits until the popup (a menu, a tool tip) that shows the named item has opened, its
    // entrance played and its entries laid out: a click before that lands on another entry.
    bool waitUntilSettled(const QString& objectName) {
        return waitUntil([&] {
            QQuickItem* item = find(objectName);
            const QObject* popup = item ? popupShowing(item) : nullptr;
            return popup && popup->property("opened").toBool() && laidOut(window_);
        });
    }

    // Waits until nothing in the window is on its way: every entrance has played (each AppearIn
    // at full opacity in its place, a confirmation that is up fully risen) and no item waits to
    // be laid out. A click or a measure before that meets a control still moving.
    bool waitUntilStill() { return testing::waitUntilStill(window_); }

    // Waits until nothing in the window eases: every Behavior has brought its property to the
    // value last set and no animation that ends is running (an eased width, a slide, rolling
    // digits have come to rest), however slowly the frames come.
    bool waitUntilEased() {
        return waitUntil([&] { return laidOut(window_) && eased(window_->contentItem()); });
    }

    // Runs the event loop until `done` holds; false when it did not within a minute.
    static bool waitUntil(const std::function<bool()>& done) {
        return testing::waitUntil(done, settleLimitMs);
    }

    void save(const QString& name, int settleMs = 900) {
        QTest::qWait(settleMs);  // the screen's entrance settles
        QDir().mkpath(LUMORA_SCREENS_DIR);
        EXPECT_TRUE(window_->grabWindow().save(
            QStringLiteral(LUMORA_SCREENS_DIR "/%1-%2.png").arg(section_.pictures, name)));
    }

  private:
    // The popup whose content holds `item`, or null.
    const QObject* popupShowing(QQuickItem* item) const {
        std::vector<const QObject*> popups;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            for (const QObject* child : at->children())
                if (child->inherits("QQuickPopup")) popups.push_back(child);
            for (QQuickItem* child : at->childItems()) walk(child);
        };
        walk(window_->contentItem());
        for (QQuickItem* at = item; at; at = at->parentItem())
            for (const QObject* popup : popups)
                if (popup->property("contentItem").value<QQuickItem*>() == at) return popup;
        return nullptr;
    }

    Section section_;
    QQmlEngine engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace lumora::app::testing
