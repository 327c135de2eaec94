#include "app/kit/controls/ControlStyle.h"
#include "app/kit/controls/SegmentedPicker.h"
#include "app/kit/controls/ToggleSwitch.h"

#include <gtest/gtest.h>
#include <QJSEngine>

namespace lumora::app {
namespace {

QVariantList options(std::initializer_list<const char*> values) {
    QVariantList list;
    for (const char* v : values) list << QVariantMap{{"value", v}, {"title", QString(v).toUpper()}};
    return list;
}

TEST(SegmentedPicker, PressingTheSelectedSegmentDoesNothing) {
    PickerModel picker;
    picker.setOptions(options({"name", "size", "date"}));
    picker.setSelection("size");
    int selectionWrites = 0, userChanges = 0;
    QObject::connect(&picker, &PickerModel::selectionChanged, [&] { ++selectionWrites; });
    QObject::connect(&picker, &PickerModel::userChanged, [&] { ++userChanges; });
    EXPECT_FALSE(picker.press(1));
    EXPECT_EQ(selectionWrites, 0);
    EXPECT_EQ(userChanges, 0);
}

TEST(SegmentedPicker, PressingAnotherWritesTheSelectionThenReports) {
    PickerModel picker;
    picker.setOptions(options({"name", "size", "date"}));
    picker.setSelection("size");
    QVariant seenAtReport;
    int userChanges = 0;
    QObject::connect(&picker, &PickerModel::userChanged, [&] {
        ++userChanges;
        seenAtReport = picker.selection();
    });
    EXPECT_TRUE(picker.press(2));
    EXPECT_EQ(userChanges, 1);
    EXPECT_EQ(seenAtReport, QVariant("date"));
    EXPECT_EQ(picker.selectedIndex(), 2);
    EXPECT_EQ(picker.title(2), "DATE");
}

TEST(SegmentedPicker, ASelectionMatchingNoOptionShowsNoHighlightUntilPressed) {
    PickerModel picker;
    picker.setOptions(options({"a", "b"}));
    picker.setSelection("z");
    EXPECT_EQ(picker.selectedIndex(), -1);
    EXPECT_FALSE(picker.isSelected(0));
    int userChanges = 0;
    QObject::connect(&picker, &PickerModel::userChanged, [&] { ++userChanges; });
    EXPECT_TRUE(picker.press(0));
    EXPECT_EQ(picker.selectedIndex(), 0);
    EXPECT_EQ(userChanges, 1);
    EXPECT_FALSE(picker.press(5));  // outside the segments
}

TEST(SegmentedPicker, SegmentIdentifiersFollowTheStem) {
    PickerModel picker;
    picker.setOptions(options({"a", "b", "c"}));
    EXPECT_EQ(picker.segmentIdentifier(0), "");
    picker.setIdentifier("sort");
    EXPECT_EQ(picker.segmentIdentifier(0), "sort.0");
    EXPECT_EQ(picker.segmentIdentifier(1), "sort.1");
    EXPECT_EQ(picker.segmentIdentifier(2), "sort.2");
}

TEST(ToggleSwitch, EachPressFlipsOnceThenReports) {
    SwitchModel toggle;
    std::vector<bool> seenAtReport;
    int flips = 0;
    QObject::connect(&toggle, &SwitchModel::isOnChanged, [&] { ++flips; });
    QObject::connect(&toggle, &SwitchModel::userChanged,
                     [&] { seenAtReport.push_back(toggle.isOn()); });
    toggle.press();
    toggle.press();
    toggle.press();
    EXPECT_EQ(flips, 3);
    EXPECT_EQ(seenAtReport, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(toggle.accessibilityValue(), "включено");
    toggle.press();
    EXPECT_EQ(toggle.accessibilityValue(), "выключено");
}

TEST(ToggleSwitch, TrackIsTheAccentWhenOn) {
    const QColor accent(130, 182, 255);
    EXPECT_EQ(switchTrack(true, accent), accent);
    EXPECT_EQ(switchTrack(false, accent).rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(switchTrack(false, accent).alphaF(), 0.2, 1e-4);
    EXPECT_DOUBLE_EQ(segmentTextOpacity(true), 1);
    EXPECT_DOUBLE_EQ(segmentTextOpacity(false), 0.64);
}

TEST(Cards, TwoStrengthsDifferOnlyInOpacity) {
    EXPECT_EQ(cardLook(), (CardLook{0.04, 0.075}));
    EXPECT_EQ(listCardLook(), (CardLook{0.028, 0.06}));
    EXPECT_LT(listCardLook().fill, cardLook().fill);
}

TEST(NoticeBanner, ShowsItsButtonOnlyWithTitleAndAction) {
    EXPECT_TRUE(bannerShowsButton(true, true));
    EXPECT_FALSE(bannerShowsButton(true, false));
    EXPECT_FALSE(bannerShowsButton(false, true));
    EXPECT_FALSE(bannerShowsButton(false, false));
    QJSEngine engine;
    const QVariant function = QVariant::fromValue(engine.evaluate("(function() {})"));
    EXPECT_TRUE(ControlStyle::bannerShowsButton("Открыть", function));
    EXPECT_FALSE(ControlStyle::bannerShowsButton("Открыть", QVariant()));
    EXPECT_FALSE(ControlStyle::bannerShowsButton("", function));
}

}  // namespace
}  // namespace lumora::app
