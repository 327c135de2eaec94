// Each control on an offscreen window: found by its accessibility identifier, clicked where it is
// clickable, and saved as a picture under the build folder.
#include "kit/Screen.h"
#include "sections/SteppedAnimations.h"

#include "app/kit/art/BubbleStream.h"
#include "app/kit/controls/Appear.h"
#include "app/kit/controls/CheckMark.h"
#include "app/kit/theme/ThemeBackground.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTest>

namespace lumora::app {
namespace {

using testing::Screen;

TEST(ControlScreens, ThemeBackgroundShowsTheSection) {
    Screen screen(R"(ThemeBackground { objectName: "theme.background"; anchors.fill: parent;
                                       section: "startup" })");
    auto* background = screen.find<ThemeBackground>("theme.background");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->section(), "startup");
    screen.save("theme-background-startup");
    background->setSection("privacy");
    screen.save("theme-background-privacy");
}

TEST(ControlScreens, PrimaryButtonClicksHoversAndIgnoresClicksWhenDisabled) {
    Screen screen(R"(
        Row { x: 30; y: 60; spacing: 30
            PrimaryButton { objectName: "primary"; title: "Начать"; systemImage: "arrow.right";
                            onAction: window.actions++ }
            PrimaryButton { objectName: "primary.off"; title: "Удалить"; enabled: false;
                            onAction: window.changes++ }
        })");
    auto* button = screen.find("primary");
    auto* disabled = screen.find("primary.off");
    ASSERT_TRUE(button && disabled);
    screen.click(button);
    EXPECT_EQ(screen.actions(), 1);
    screen.click(disabled);
    EXPECT_EQ(screen.changes(), 0);

    screen.hover(button);
    EXPECT_TRUE(button->property("glassHover").toBool());
    auto* bubbles = button->findChild<BubbleStream*>();
    ASSERT_TRUE(bubbles);
    EXPECT_TRUE(bubbles->active());
    screen.save("primary-button-hovered");
    screen.hover(disabled);
    EXPECT_FALSE(bubbles->active());
    EXPECT_FALSE(disabled->property("glassHover").toBool());
}

TEST(ControlScreens, SecondaryHoverAndRowButtonsRunTheirAction) {
    Screen screen(R"(
        Row { x: 20; y: 60; spacing: 20
            SecondaryButton { objectName: "secondary"; title: "Остановить сканирование";
                              height: 32; onAction: window.actions++ }
            HoverLabel { objectName: "link"; onAction: window.actions++
                Text { text: "Подробнее"; color: Theme.accent } }
            RowButton { objectName: "row"; onAction: window.actions++
                Text { text: "Строка"; color: Theme.text } }
        })");
    for (const char* name : {"secondary", "link", "row"}) {
        auto* item = screen.find(name);
        ASSERT_TRUE(item) << name;
        screen.click(item);
    }
    EXPECT_EQ(screen.actions(), 3);
    // A long title widens the button instead of being cut.
    EXPECT_GT(screen.find("secondary")->width(), 150);
    screen.save("secondary-link-row-buttons");
}

TEST(ControlScreens, CardsAndHoverRows) {
    Screen screen(R"(
        Row { x: 20; y: 20; spacing: 20
            CardBackground { objectName: "card"; width: 180; height: 100
                Text { x: 12; y: 12; text: "Карточка"; color: Theme.text } }
            ListCardBackground { objectName: "panel"; width: 220; height: 100
                Column { x: 6; y: 6; width: 208
                    HoverRow { objectName: "row.selected"; selected: true; width: 208; height: 40
                        Text { x: 10; y: 12; text: "Выбранная строка"; color: Theme.text } }
                    HoverRow { objectName: "row"; width: 208; height: 40
                        Text { x: 10; y: 12; text: "Строка"; color: Theme.text } }
                }
            }
        })");
    ASSERT_TRUE(screen.find("card") && screen.find("panel"));
    auto* row = screen.find("row");
    ASSERT_TRUE(row);
    screen.hover(row);
    EXPECT_TRUE(row->property("hovering").toBool());
    screen.save("cards-and-rows");
}

// A row the kit makes clickable lights its highlight under the pointer, whether the highlight
// lies inside the row button or under it, and still runs its action.
TEST(ControlScreens, AClickableRowShowsItsHover) {
    Screen screen(R"(
        Column { x: 20; y: 20; spacing: 10
            RowButton { objectName: "inside"; width: 200; height: 40; onAction: window.actions++
                HoverRow { objectName: "inside.layer"; width: 200; height: 40
                    Text { x: 10; y: 12; text: "Строка"; color: Theme.text } } }
            Item { width: 200; height: 40
                HoverRow { objectName: "under.layer"; anchors.fill: parent }
                RowButton { objectName: "under"; anchors.fill: parent; onAction: window.actions++ } }
        })",
                  {260, 120});
    for (const char* name : {"inside", "under"}) {
        SCOPED_TRACE(name);
        QQuickItem* row = screen.find(name);
        QQuickItem* layer = screen.find(QString(name) + ".layer");
        ASSERT_TRUE(row && layer);
        screen.hover(row);
        EXPECT_TRUE(layer->property("hovering").toBool());
        screen.click(row);
    }
    EXPECT_EQ(screen.actions(), 2);
    screen.save("row-button-hover");
}

TEST(ControlScreens, AppearInAnimatesOnceAndBlurLiftLeaves) {
    Screen screen(R"(
        StaggerList { anchors.fill: parent; key: 1
            AppearIn { objectName: "appear"; x: 20; y: 20; delay: 0.1
                Text { text: "Появляюсь"; color: Theme.text } }
        }
        BlurLift { objectName: "lift"; x: 200; y: 20
            Text { text: "Ухожу"; color: Theme.text } })");
    auto* appear = screen.find<AppearIn>("appear");
    ASSERT_TRUE(appear);
    EXPECT_TRUE(appear->shown());
    // Both animations end exactly in place.
    EXPECT_TRUE(testing::waitUntil([&] { return appear->opacity() == 1 && appear->shift() == 0; }));
    auto* lift = screen.find("lift");
    ASSERT_TRUE(lift);
    lift->setProperty("active", true);
    EXPECT_TRUE(testing::waitUntil([&] { return lift->opacity() < 0.01; }));
    screen.save("appear-and-blur-lift");
}

// The sharpest column step of a row of the picture: a blurred edge has none above a few levels.
int sharpestStep(const QImage& image, int y, int fromX, int toX) {
    int sharpest = 0;
    for (int x = fromX; x < toX; ++x)
        sharpest =
            std::max(sharpest, std::abs(qGray(image.pixel(x + 1, y)) - qGray(image.pixel(x, y))));
    return sharpest;
}

// New content enters from the far end every time, even when a lift follows the last one at once
// (a section switched twice, a screen replaced while entering): transparent, lowered and blurred
// first, sharp and in place at the end.
TEST(ControlScreens, BlurLiftPlaysItsEntranceFromTheActiveEndEveryTime) {
    // The lift's frames at exact moments: a loaded machine's late frames would jump it on.
    testing::SteppedAnimations animations;
    const auto play = [&](int ms) {
        for (int at = 0; at < ms; at += 10) animations.step(10);
    };
    Screen screen(R"(
        Rectangle { anchors.fill: parent; color: "black" }
        BlurLift { objectName: "lift"; x: 40; y: 20; width: 200; height: 120
            Rectangle { x: 40; y: 30; width: 120; height: 60; color: "white" } })",
                  {480, 200});
    auto* lift = screen.find("lift");
    QQuickItem* content = screen.find("blurLift.content");
    ASSERT_TRUE(lift && content);
    play(100);
    for (int time = 0; time < 2; ++time) {
        QMetaObject::invokeMethod(lift, "lift");
        EXPECT_LT(lift->opacity(), 0.05) << time;
        EXPECT_NEAR(content->y(), 12, 0.5) << time;
        EXPECT_NEAR(lift->property("blur").toDouble(), 6, 0.1) << time;
        play(60);  // a few frames in: still well lifted and blurred
        EXPECT_GT(lift->property("blur").toDouble(), 2) << time;
    }
    lift->setProperty("opacity", 1);  // only to look at the blur itself
    const QImage blurred = screen.window()->grabWindow();
    for (int ms = 0; ms < 10'000 && !testing::eased(screen.window()->contentItem()); ms += 10)
        play(10);
    EXPECT_EQ(lift->property("level").toDouble(), 0);
    EXPECT_EQ(lift->property("blur").toDouble(), 0);
    EXPECT_EQ(content->y(), 0);
    const QImage sharp = screen.saveNow("blur-lift-entered");
    // The white block's left edge at x = 80, across its middle row.
    const int row = 20 + 30 + 30;
    EXPECT_GT(sharpestStep(sharp, row, 60, 100), 200);
    if (lift->property("drawsBlur").toBool())
        EXPECT_LT(sharpestStep(blurred, row, 60, 100), 150);
    else  // the software renderer draws no layer: the content is never blurred there
        EXPECT_GT(sharpestStep(blurred, row, 60, 100), 200);
}

TEST(ControlScreens, CheckButtonsReportClicksAnywhereInTheirSquare) {
    Screen screen(R"(
        Row { x: 20; y: 40; spacing: 10
            CheckButton { objectName: "check.on"; label: "Кэши"; checkState: CheckStyle.stateOn;
                          onAction: window.actions++ }
            CheckButton { objectName: "check.mixed"; label: "Журналы";
                          checkState: CheckStyle.stateMixed }
            CheckButton { objectName: "check.off"; label: "Корзина";
                          checkState: CheckStyle.stateOff }
        })");
    auto* on = screen.find("check.on");
    ASSERT_TRUE(on && screen.find("check.mixed") && screen.find("check.off"));
    screen.click(on, QPointF(2, 2));  // outside the 20-point circle, inside the 32-point square
    EXPECT_EQ(screen.actions(), 1);
    auto* mark = on->findChild<CheckMark*>();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->checkState(), CheckState::on);  // the owner flips it, not the button
    // A screen reader hears the label followed by the state.
    QAccessibleInterface* mixed = QAccessible::queryAccessibleInterface(screen.find("check.mixed"));
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->text(QAccessible::Name), "Журналы");
    EXPECT_EQ(mixed->text(QAccessible::Description), "частично");
    screen.save("check-buttons");
}

TEST(ControlScreens, NoticeBannerButtonOnlyWithAnAction) {
    Screen screen(R"(
        Column { x: 20; y: 20; spacing: 12; width: 440
            NoticeBanner { objectName: "banner"; width: 440
                text: "Без полного доступа к диску часть файлов не будет найдена."
                actionTitle: "Открыть настройки"; action: function() { window.actions++ } }
            NoticeBanner { objectName: "banner.plain"; width: 440; actionTitle: "Открыть"
                text: "Длинный текст предупреждения переносится на следующую строку и баннер растёт в высоту." }
        })",
                  {480, 180});
    auto* button = screen.find("banner.action");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    screen.click(button);
    EXPECT_EQ(screen.actions(), 1);
    auto* plain = screen.find("banner.plain.action");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_GT(screen.find("banner.plain")->height(), screen.find("banner")->height() - 20);
    screen.save("notice-banners");
}

// The controls show what their owner holds: a press asks, the owner writes, the binding stays, so
// a later change of the owner's value (from anywhere) still shows; an owner that refuses keeps
// the control as it was.
TEST(ControlScreens, PillPickerAndSwitch) {
    Screen screen(R"(
        Column { x: 20; y: 20; spacing: 14
            QtObject { id: store; objectName: "store"; property var sort: "size"
                       property bool sounds: false; property bool refuse: false }
            Pill { objectName: "pill"; text: "Системный"; textColor: Theme.accent }
            SegmentedPicker { objectName: "picker"; identifier: "sort"; width: 320
                options: [{ value: "name", title: "По имени" }, { value: "size", title: "По размеру" },
                          { value: "date", title: "По дате" }]
                selection: store.sort
                onChange: wanted => { window.changes++; if (!store.refuse) store.sort = wanted } }
            ToggleSwitch { objectName: "switch"; label: "Звуки"; isOn: store.sounds
                onChange: wanted => { window.actions++; if (!store.refuse) store.sounds = wanted } }
        })",
                  {480, 180});
    ASSERT_TRUE(screen.find("pill"));
    QObject* store = screen.window()->findChild<QObject*>("store");
    auto* picker = screen.find("picker");
    auto* segment = screen.find("sort.2");
    ASSERT_TRUE(store && picker && segment && screen.find("sort.0") && screen.find("sort.1"));
    screen.click(segment);
    EXPECT_EQ(picker->property("selection"), QVariant("date"));
    EXPECT_EQ(screen.changes(), 1);
    screen.click(segment);  // already selected: nothing happens
    EXPECT_EQ(screen.changes(), 1);
    store->setProperty("sort", "name");  // the owner changes its value: the picker follows
    EXPECT_EQ(picker->property("selection"), QVariant("name"));
    store->setProperty("refuse", true);
    screen.click(segment);
    EXPECT_EQ(screen.changes(), 2);
    EXPECT_EQ(picker->property("selection"), QVariant("name"));
    store->setProperty("refuse", false);

    auto* toggle = screen.find("switch");
    ASSERT_TRUE(toggle);
    screen.click(toggle);
    EXPECT_TRUE(toggle->property("isOn").toBool());
    EXPECT_EQ(screen.actions(), 1);
    store->setProperty("sounds", false);
    EXPECT_FALSE(toggle->property("isOn").toBool());
    store->setProperty("refuse", true);
    screen.click(toggle);
    EXPECT_EQ(screen.actions(), 2);
    EXPECT_FALSE(toggle->property("isOn").toBool());
    store->setProperty("refuse", false);
    store->setProperty("sounds", true);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->text(QAccessible::Name), "Звуки");
    EXPECT_EQ(access->text(QAccessible::Description), "включено");
    screen.save("pill-picker-switch");
}

// A segment's title stays inside the segment's inner padding: a short one whole and centred, one
// too long for it elided (which the language checks report) rather than running past the edge.
TEST(ControlScreens, ASegmentsTitleKeepsInsideItsPadding) {
    Screen screen(R"(
        SegmentedPicker { objectName: "picker"; identifier: "removal"; x: 20; y: 20; width: 200
            options: [{ value: "delete", title: "Sofort" },
                      { value: "trash", title: "In den Papierkorb verschieben" }]
            selection: "trash" })",
                  {240, 72});
    const double padding = 6;
    for (const char* name : {"removal.0", "removal.1"}) {
        QQuickItem* segment = screen.find(name);
        ASSERT_TRUE(segment) << name;
        QQuickItem* title = nullptr;
        for (QQuickItem* child : segment->childItems())
            if (child->inherits("QQuickText")) title = child;
        ASSERT_TRUE(title) << name;
        const QRectF box = title->mapRectToItem(segment, QRectF(0, 0, title->width(), 1));
        const double drawn = std::min(title->implicitWidth(), title->width());
        const double left = box.center().x() - drawn / 2;
        EXPECT_GE(left, padding - 0.5) << name;
        EXPECT_LE(left + drawn, segment->width() - padding + 0.5) << name;
        EXPECT_EQ(title->property("truncated").toBool(), std::string(name) == "removal.1") << name;
    }
    screen.save("picker-long-title");
}

}  // namespace
}  // namespace lumora::app
