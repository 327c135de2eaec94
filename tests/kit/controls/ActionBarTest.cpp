// The action bar: only a change of the total animates an update, the button's glow and gating,
// the caption column's least width and an empty accessory taking no room.
#include "kit/Screen.h"

#include "app/kit/controls/ActionBar.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

namespace lumora::app {
namespace {

using testing::Screen;

// A model that already has its first values, the state from which the rows below count a change.
struct ShownBar {
    ActionBarModel model;
    ShownBar() {
        // The QML engine makes this call and componentComplete() around an item's first property
        // values. No engine creates this model, so the test makes them itself.
        model.classBegin();
        model.setCaption("Выбрано");
        model.setTotal("1,2\u00a0ГБ");
        model.componentComplete();
    }
};

TEST(ActionBarModel, OnlyATotalChangeAnimatesTheUpdate) {
    struct Row {
        const char* caption;
        const char* total;
        bool enabled;
        bool animated;
    };
    // The rows are compared with ShownBar's caption and total. The enabled flag is not set there,
    // so the third row counts on it being true by default.
    const Row rows[] = {
        {"Выбрано", "1,3\u00a0ГБ", true, true},     // the total alone
        {"Выбрано 3", "1,2\u00a0ГБ", true, false},  // the caption alone
        {"Выбрано", "1,2\u00a0ГБ", false, false},   // enabled alone
        {"Выбрано 4", "2\u00a0ГБ", false, true},    // everything, the total among it
    };
    for (const Row& row : rows) {
        ShownBar bar;
        QSignalSpy showings(&bar.model, &ActionBarModel::shownChanged);
        // The total is set last on purpose of the count below: a model that showed its values from
        // within a setter would signal more than once for the last row.
        bar.model.setActionEnabled(row.enabled);
        bar.model.setCaption(row.caption);
        bar.model.setTotal(row.total);
        // The model can't tell which setter is the last, so it shows the update from the event
        // loop; the shown values are read only after it has run.
        QCoreApplication::processEvents();
        EXPECT_EQ(showings.count(), 1);  // the whole update at once
        EXPECT_EQ(bar.model.animated(), row.animated) << row.caption << row.total;
        EXPECT_EQ(bar.model.shownTotal(), row.total);
        EXPECT_EQ(bar.model.shownCaption(), row.caption);
        EXPECT_EQ(bar.model.shownEnabled(), row.enabled);
    }
}

TEST(ActionBarModel, ButtonGlowsOnlyWhileEnabled) {
    const QColor accent(255, 180, 94);
    const QColor glow = actionBar::buttonShadow(true, accent);
    // rgb() leaves the alpha out, so the glow's strength needs its own check.
    EXPECT_EQ(glow.rgb(), accent.rgb());
    EXPECT_NEAR(glow.alphaF(), 0.35, 1e-3);
    EXPECT_EQ(actionBar::buttonShadow(false, accent).alpha(), 0);
}

// The first bar is wired to the window: its button is enabled once changes is above 0, and a click
// adds to actions. The second has short texts and no accessory, to test the least width.
const char* barBody = R"(
    Rectangle { anchors.fill: parent; color: "#14202a" }
    Column {
        x: 40; y: 30; spacing: 10
        ActionBar {
            objectName: "bar"
            caption: "Выбрано 1 284 файла"
            total: "2,41\u00a0ГБ"
            buttonTitle: "Очистить"
            actionEnabled: window.changes > 0
            accessory: Component { SecondaryButton { title: "Подробнее"; height: 32 } }
            onAction: window.actions++
        }
        ActionBar {
            objectName: "bar.short"
            caption: "Выбрано"
            total: "0"
            buttonTitle: "Удалить"
            actionEnabled: true
        }
    })";

TEST(ActionBarScreen, ButtonActsOnlyWhileEnabledAndTheColumnKeepsItsWidth) {
    Screen screen(barBody, {760, 260});
    auto* bar = screen.find("bar");
    auto* shortBar = screen.find("bar.short");
    ASSERT_TRUE(bar && shortBar);
    // Both bars have a button of this name. The test needs the first bar's, the one whose clicks
    // are counted.
    auto* button = screen.find("action.primary");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->height(), 48);
    EXPECT_EQ(bar->height(), 64 + 26);
    screen.save("action-bar-disabled");
    screen.click(button);
    EXPECT_EQ(screen.actions(), 0);
    // Turns the binding of actionEnabled true. The events are processed before the click so that
    // the button has become enabled by then.
    screen.window()->setProperty("changes", 1);
    QCoreApplication::processEvents();
    screen.click(button);
    EXPECT_EQ(screen.actions(), 1);

    // "0" and "Выбрано" are narrower than 120, and no accessory takes room: the button starts
    // 24 + 120 + 20 in.
    QQuickItem* shortButton = nullptr;
    // The other button with the same name belongs to the short bar.
    for (QQuickItem* item : screen.all<QQuickItem>()) {
        if (item->objectName() == "action.primary" && item != button) shortButton = item;
    }
    ASSERT_TRUE(shortButton);
    // Measured from the short bar's own left edge. An empty accessory that still took a width or a
    // gap would push the button further right.
    EXPECT_EQ(shortButton->mapToItem(shortBar, QPointF()).x(), 24 + 120 + 20);
    EXPECT_EQ(shortBar->width(), 24 + 120 + 20 + shortButton->width() + 8);

    auto* total = screen.find("action.total");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->property("text").toString(), "2,41\u00a0ГБ");
    bar->setProperty("total", "2,5\u00a0ГБ");
    // The new total reaches the text some time after the property is set, so the test waits for it
    // instead of reading it at once.
    EXPECT_TRUE(testing::waitUntil([&] { return total->property("text") == "2,5\u00a0ГБ"; }));
    screen.save("action-bar");
}

}  // namespace
}  // namespace lumora::app
