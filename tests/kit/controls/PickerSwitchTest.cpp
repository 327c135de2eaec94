/*
 * Checks the picker's and the switch's models directly, with no window or QML item, along with the
 * plain functions that choose the controls' looks. Both models follow one round trip: a press only
 * emits a request carrying the wanted value, and the shown state moves when the owner writes it
 * back through the setter. The tests play the owner, so they can leave a request unanswered and
 * see that nothing moved. The rest pins the colours and opacities, and the rule for when a banner
 * has a button.
 */
#include "app/kit/controls/ControlStyle.h"
#include "app/kit/controls/SegmentedPicker.h"
#include "app/kit/controls/ToggleSwitch.h"

#include <gtest/gtest.h>
#include <QJSEngine>

namespace lumora::app {
namespace {

// The title is the value in capitals, so a test can tell which of the two it got back: "date" is
// titled "DATE".
QVariantList options(std::initializer_list<const char*> values) {
    QVariantList list;
    for (const char* v : values)
        list << QVariant::fromValue(
            PickerOption{.value = QString(v), .title = QString(v).toUpper()});
    return list;
}

TEST(SegmentedPicker, PressingTheSelectedSegmentDoesNothing) {
    PickerModel picker;
    picker.setOptions(options({"name", "size", "date"}));
    picker.setSelection("size");
    // Connected after the selection is set up, so only what the press causes is counted.
    int selectionWrites = 0, requests = 0;
    QObject::connect(&picker, &PickerModel::selectionChanged, [&] { ++selectionWrites; });
    QObject::connect(&picker, &PickerModel::requested, [&] { ++requests; });
    EXPECT_FALSE(picker.press(1));
    EXPECT_EQ(selectionWrites, 0);
    EXPECT_EQ(requests, 0);
}

// The owner decides: a press asks for the value and the highlight stays until the owner answers.
TEST(SegmentedPicker, PressingAnotherAsksForItsValueAndShowsWhatTheOwnerAnswers) {
    PickerModel picker;
    picker.setOptions(options({"name", "size", "date"}));
    picker.setSelection("size");
    std::vector<QVariant> asked;
    QObject::connect(&picker, &PickerModel::requested,
                     [&](const QVariant& value) { asked.push_back(value); });
    // Index 2 is "date"; true means that a request went out, not that the selection moved.
    EXPECT_TRUE(picker.press(2));
    EXPECT_EQ(asked, (std::vector<QVariant>{QVariant("date")}));
    EXPECT_EQ(picker.selection(), QVariant("size"));  // nothing written by the picker itself
    EXPECT_EQ(picker.selectedIndex(), 1);
    picker.setSelection("date");  // the owner's answer
    EXPECT_EQ(picker.selectedIndex(), 2);
    EXPECT_EQ(picker.title(2), "DATE");
}

TEST(SegmentedPicker, ASelectionMatchingNoOptionShowsNoHighlightUntilPressed) {
    PickerModel picker;
    picker.setOptions(options({"a", "b"}));
    picker.setSelection("z");
    // With no match the index is -1, so no segment counts as already selected and pressing the
    // first one still asks.
    EXPECT_EQ(picker.selectedIndex(), -1);
    EXPECT_FALSE(picker.isSelected(0));
    int requests = 0;
    QObject::connect(&picker, &PickerModel::requested, [&] { ++requests; });
    EXPECT_TRUE(picker.press(0));
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(picker.press(5));  // outside the segments
}

TEST(SegmentedPicker, SegmentIdentifiersFollowTheStem) {
    PickerModel picker;
    picker.setOptions(options({"a", "b", "c"}));
    // Asked before the stem is set; the same segment must pick the stem up afterwards.
    EXPECT_EQ(picker.segmentIdentifier(0), "");
    picker.setIdentifier("sort");
    EXPECT_EQ(picker.segmentIdentifier(0), "sort.0");
    EXPECT_EQ(picker.segmentIdentifier(1), "sort.1");
    EXPECT_EQ(picker.segmentIdentifier(2), "sort.2");
}

TEST(ToggleSwitch, APressAsksForTheOtherValueAndShowsWhatTheOwnerAnswers) {
    SwitchModel toggle;
    std::vector<bool> asked;
    int flips = 0;
    QObject::connect(&toggle, &SwitchModel::isOnChanged, [&] { ++flips; });
    QObject::connect(&toggle, &SwitchModel::requested, [&](bool on) { asked.push_back(on); });
    // The wanted value is the opposite of isOn, which stays false until answered, so both presses
    // ask for true.
    toggle.press();
    toggle.press();  // nobody answered: it asks for the same again
    EXPECT_EQ(asked, (std::vector<bool>{true, true}));
    EXPECT_EQ(flips, 0);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(toggle.accessibilityValue(), "выключено");
    toggle.setIsOn(true);  // the owner's answer
    toggle.press();
    // This press asks for off but gets no answer, so the spoken value below still says on.
    EXPECT_EQ(asked.back(), false);
    EXPECT_EQ(toggle.accessibilityValue(), "включено");
}

TEST(ToggleSwitch, TrackIsTheAccentWhenOn) {
    const QColor accent(130, 182, 255);
    EXPECT_EQ(switchTrack(true, accent), accent);
    // rgb() leaves the alpha out, so the white is compared here and its opacity on the next line,
    // with room for QColor's rounding.
    EXPECT_EQ(switchTrack(false, accent).rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(switchTrack(false, accent).alphaF(), 0.2, 1e-4);
    EXPECT_DOUBLE_EQ(segmentTextOpacity(true), 1);
    EXPECT_DOUBLE_EQ(segmentTextOpacity(false), 0.64);
}

TEST(Cards, TwoStrengthsDifferOnlyInOpacity) {
    // The looks are compared exactly, so a change to either strength has to be made here too.
    EXPECT_EQ(cardLook(), (CardLook{0.04, 0.075}));
    EXPECT_EQ(listCardLook(), (CardLook{0.028, 0.06}));
    EXPECT_LT(listCardLook().fill, cardLook().fill);
}

TEST(NoticeBanner, ShowsItsButtonOnlyWithTitleAndAction) {
    EXPECT_TRUE(bannerShowsButton(true, true));
    EXPECT_FALSE(bannerShowsButton(true, false));
    EXPECT_FALSE(bannerShowsButton(false, true));
    EXPECT_FALSE(bannerShowsButton(false, false));
    // Declared before the function value so that it is destroyed after it: a QJSValue needs its
    // engine alive.
    QJSEngine engine;
    const QVariant function = QVariant::fromValue(engine.evaluate("(function() {})"));
    EXPECT_TRUE(ControlStyle::bannerShowsButton("Открыть", function));
    // An empty QVariant stands for a banner given no action: the title alone brings no button.
    EXPECT_FALSE(ControlStyle::bannerShowsButton("Открыть", QVariant()));
    EXPECT_FALSE(ControlStyle::bannerShowsButton("", function));
}

}  // namespace
}  // namespace lumora::app
