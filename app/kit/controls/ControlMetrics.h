/*
 * Holds the fixed sizes the controls are laid out with and offers each to QML as a constant
 * property of one singleton. Nothing is computed here: every value is written out, even where it
 * follows from others, such as a knob that fills its track less the insets. Changing one number
 * therefore means checking its relatives by hand. Some paddings are totals for both sides and
 * others count for one edge, so the comment beside a value decides how it is added.
 */
#pragma once
// Sizes of the kit's controls, in points, by name: buttons, the action bar, the picker, the
// switch, the banner, menus, pills, card corners and the folder chooser. A shadow is its reach
// beyond the shape (margin), its blur radius and how far it falls (dy).
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

// Each size appears twice, as a property and as a member, and a member without its property cannot
// be read from QML. The properties are CONSTANT and have no notify signal, so bindings are not
// told of changes; the const members keep that promise.
class ControlMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double listCardRadius MEMBER listCardRadius CONSTANT)
    Q_PROPERTY(double hoverRowRadius MEMBER hoverRowRadius CONSTANT)
    Q_PROPERTY(double checkButtonSize MEMBER checkButtonSize CONSTANT)
    Q_PROPERTY(double primaryPadding MEMBER primaryPadding CONSTANT)
    Q_PROPERTY(double primaryHeight MEMBER primaryHeight CONSTANT)
    Q_PROPERTY(double primaryGlowMargin MEMBER primaryGlowMargin CONSTANT)
    Q_PROPERTY(double primaryGlowDrop MEMBER primaryGlowDrop CONSTANT)
    Q_PROPERTY(double primaryGlowBlur MEMBER primaryGlowBlur CONSTANT)
    Q_PROPERTY(double primaryIconGap MEMBER primaryIconGap CONSTANT)
    Q_PROPERTY(double buttonSymbolSize MEMBER buttonSymbolSize CONSTANT)
    Q_PROPERTY(double secondaryPadding MEMBER secondaryPadding CONSTANT)
    Q_PROPERTY(double secondaryHeight MEMBER secondaryHeight CONSTANT)
    Q_PROPERTY(double actionBarShadowRoom MEMBER actionBarShadowRoom CONSTANT)
    Q_PROPERTY(double actionBarHeight MEMBER actionBarHeight CONSTANT)
    Q_PROPERTY(double actionBarLeading MEMBER actionBarLeading CONSTANT)
    Q_PROPERTY(double actionBarTrailing MEMBER actionBarTrailing CONSTANT)
    Q_PROPERTY(double actionBarShadowMargin MEMBER actionBarShadowMargin CONSTANT)
    Q_PROPERTY(double actionBarShadowBlur MEMBER actionBarShadowBlur CONSTANT)
    Q_PROPERTY(double actionBarShadowDrop MEMBER actionBarShadowDrop CONSTANT)
    Q_PROPERTY(double actionBarSpacing MEMBER actionBarSpacing CONSTANT)
    Q_PROPERTY(double actionTotalSize MEMBER actionTotalSize CONSTANT)
    Q_PROPERTY(double actionTotalTracking MEMBER actionTotalTracking CONSTANT)
    Q_PROPERTY(double actionButtonPadding MEMBER actionButtonPadding CONSTANT)
    Q_PROPERTY(double actionButtonHeight MEMBER actionButtonHeight CONSTANT)
    Q_PROPERTY(double actionButtonShadowMargin MEMBER actionButtonShadowMargin CONSTANT)
    Q_PROPERTY(double actionButtonShadowBlur MEMBER actionButtonShadowBlur CONSTANT)
    Q_PROPERTY(double actionButtonShadowDrop MEMBER actionButtonShadowDrop CONSTANT)
    Q_PROPERTY(double menuPadding MEMBER menuPadding CONSTANT)
    Q_PROPERTY(double menuWidth MEMBER menuWidth CONSTANT)
    Q_PROPERTY(double menuRadius MEMBER menuRadius CONSTANT)
    Q_PROPERTY(double menuItemHeight MEMBER menuItemHeight CONSTANT)
    Q_PROPERTY(double menuItemPadding MEMBER menuItemPadding CONSTANT)
    Q_PROPERTY(double menuItemRadius MEMBER menuItemRadius CONSTANT)
    Q_PROPERTY(double menuCheckWidth MEMBER menuCheckWidth CONSTANT)
    Q_PROPERTY(double menuCheckSize MEMBER menuCheckSize CONSTANT)
    Q_PROPERTY(double bannerPaddingH MEMBER bannerPaddingH CONSTANT)
    Q_PROPERTY(double bannerPaddingV MEMBER bannerPaddingV CONSTANT)
    Q_PROPERTY(double bannerRadius MEMBER bannerRadius CONSTANT)
    Q_PROPERTY(double bannerSpacing MEMBER bannerSpacing CONSTANT)
    Q_PROPERTY(double bannerSymbolSize MEMBER bannerSymbolSize CONSTANT)
    Q_PROPERTY(double bannerButtonHeight MEMBER bannerButtonHeight CONSTANT)
    Q_PROPERTY(double pillPaddingH MEMBER pillPaddingH CONSTANT)
    Q_PROPERTY(double pillPaddingV MEMBER pillPaddingV CONSTANT)
    Q_PROPERTY(double pillRadius MEMBER pillRadius CONSTANT)
    Q_PROPERTY(double toolTipRadius MEMBER toolTipRadius CONSTANT)
    Q_PROPERTY(double pickerHeight MEMBER pickerHeight CONSTANT)
    Q_PROPERTY(double pickerRadius MEMBER pickerRadius CONSTANT)
    Q_PROPERTY(double pickerInset MEMBER pickerInset CONSTANT)
    Q_PROPERTY(double pickerSegmentGap MEMBER pickerSegmentGap CONSTANT)
    Q_PROPERTY(double pickerSegmentMinHeight MEMBER pickerSegmentMinHeight CONSTANT)
    Q_PROPERTY(double pickerSegmentPadding MEMBER pickerSegmentPadding CONSTANT)
    Q_PROPERTY(double pickerHighlightRadius MEMBER pickerHighlightRadius CONSTANT)
    Q_PROPERTY(double pickerShadowMargin MEMBER pickerShadowMargin CONSTANT)
    Q_PROPERTY(double pickerShadowBlur MEMBER pickerShadowBlur CONSTANT)
    Q_PROPERTY(double pickerShadowDrop MEMBER pickerShadowDrop CONSTANT)
    Q_PROPERTY(double switchWidth MEMBER switchWidth CONSTANT)
    Q_PROPERTY(double switchHeight MEMBER switchHeight CONSTANT)
    Q_PROPERTY(double switchTrackWidth MEMBER switchTrackWidth CONSTANT)
    Q_PROPERTY(double switchTrackHeight MEMBER switchTrackHeight CONSTANT)
    Q_PROPERTY(double switchKnobSize MEMBER switchKnobSize CONSTANT)
    Q_PROPERTY(double switchKnobInset MEMBER switchKnobInset CONSTANT)
    Q_PROPERTY(double switchShadowMargin MEMBER switchShadowMargin CONSTANT)
    Q_PROPERTY(double switchShadowBlur MEMBER switchShadowBlur CONSTANT)
    Q_PROPERTY(double switchShadowDrop MEMBER switchShadowDrop CONSTANT)
    Q_PROPERTY(double folderSheetWidth MEMBER folderSheetWidth CONSTANT)
    Q_PROPERTY(double folderSheetHeight MEMBER folderSheetHeight CONSTANT)
    Q_PROPERTY(double folderSheetMargin MEMBER folderSheetMargin CONSTANT)
    Q_PROPERTY(double folderSheetPadding MEMBER folderSheetPadding CONSTANT)
    Q_PROPERTY(double folderSheetRadius MEMBER folderSheetRadius CONSTANT)
    Q_PROPERTY(double folderSheetSpacing MEMBER folderSheetSpacing CONSTANT)
    Q_PROPERTY(double folderFieldHeight MEMBER folderFieldHeight CONSTANT)
    Q_PROPERTY(double folderFieldRadius MEMBER folderFieldRadius CONSTANT)
    Q_PROPERTY(double folderFieldPadding MEMBER folderFieldPadding CONSTANT)
    Q_PROPERTY(double folderRowHeight MEMBER folderRowHeight CONSTANT)
    Q_PROPERTY(double folderIconSize MEMBER folderIconSize CONSTANT)

  public:
    using QObject::QObject;

    const double cardRadius = 16;      // a card's corners
    const double listCardRadius = 20;  // a list card's corners
    const double hoverRowRadius = 10;
    // Equal to CheckMark's implicit size of 32; its 20-point circle leaves 6 points on each side
    // for the shadow.
    const double checkButtonSize = 32;  // the check box's hit area

    // A total for both sides: a label 100 points wide makes a button of 156, with 28 on each side
    // when centred.
    const double primaryPadding = 56;  // the primary button's width beyond its label
    const double primaryHeight = 44;
    // Counted on every side, so around a button 44 high the glow's area is 44 + 2 × 40 = 124 high.
    const double primaryGlowMargin = 40;  // the glow's reach beyond the button
    const double primaryGlowDrop = 6;
    // The steps in buttons::shownGlow are justified for a blur of 18 points; with a smaller blur
    // they could begin to show, so check them when changing this.
    const double primaryGlowBlur = 18;
    const double primaryIconGap = 8;     // the title to its symbol
    const double buttonSymbolSize = 13;  // a button's or banner's symbol
    // Also a total: a title of 80 points gives a button of 116.
    const double secondaryPadding = 36;  // the secondary button's width beyond its title
    const double secondaryHeight = 32;

    // Added to the bar's own height, this makes 64 + 26 = 90 points.
    const double actionBarShadowRoom = 26;  // under the bar, for its shadow
    const double actionBarHeight = 64;
    const double actionBarLeading = 24;
    // Equals (64 - 48) / 2, the gap above and below a centred 48-point button, so the button sits
    // evenly in the bar's end. A new bar or button height calls for a new value here.
    const double actionBarTrailing = 8;
    const double actionBarShadowMargin = 60;
    const double actionBarShadowBlur = 25;
    const double actionBarShadowDrop = 18;
    const double actionBarSpacing = 20;
    const double actionTotalSize = 19;  // the total's text size
    // The only negative size: it draws the total's characters slightly closer together.
    const double actionTotalTracking = -0.2;
    // A total like primaryPadding, but 4 points less: a label of 90 gives 142.
    const double actionButtonPadding = 52;  // the bar's button's width beyond its label
    const double actionButtonHeight = 48;
    // Twice the blur of 12 plus the drop of 6 comes to exactly 30; raising either uses up more
    // than this margin by that measure.
    const double actionButtonShadowMargin = 30;
    const double actionButtonShadowBlur = 12;
    const double actionButtonShadowDrop = 6;

    const double menuPadding = 5;
    const double menuWidth = 200;
    const double menuRadius = 8;
    const double menuItemHeight = 28;
    const double menuItemPadding = 10;
    const double menuItemRadius = 5;
    // A checkable item's column for its mark, before the label.
    const double menuCheckWidth = 20;
    // The mark takes 11 of its column's 20 points, which leaves 9 to keep it off the label.
    const double menuCheckSize = 11;

    const double bannerPaddingH = 12;
    const double bannerPaddingV = 9;
    const double bannerRadius = 12;
    const double bannerSpacing = 10;
    // Same number as buttonSymbolSize but a separate value, so changing one does not move the
    // other.
    const double bannerSymbolSize = 13;
    const double bannerButtonHeight = 28;

    // A text 30 points wide gives a pill of 44, with 7 on each side when centred.
    const double pillPaddingH = 14;  // both sides together
    const double pillPaddingV = 4;
    const double pillRadius = 6;
    const double toolTipRadius = 6;

    const double pickerHeight = 32;
    // The track's radius less the inset, 9 - 2, is the highlight's radius of 7, which keeps the
    // two curves concentric. Change the three together.
    const double pickerRadius = 9;
    const double pickerInset = 2;  // the segments inside the track
    const double pickerSegmentGap = 2;
    // With the inset above and below, 28 + 2 × 2 fills the picker's height of 32.
    const double pickerSegmentMinHeight = 28;
    // Counted for each edge, unlike the button paddings: a title of 50 points needs a segment of
    // 62.
    const double pickerSegmentPadding = 6;  // a segment's title keeps this far from its edges
    const double pickerHighlightRadius = 7;
    const double pickerShadowMargin = 4;
    const double pickerShadowBlur = 1;
    const double pickerShadowDrop = 1;

    // Larger than the track it surrounds: 44 by 32 against 36 by 22 leaves 4 points at each end
    // and 5 above and below when centred.
    const double switchWidth = 44;  // the switch's hit area
    const double switchHeight = 32;
    const double switchTrackWidth = 36;
    const double switchTrackHeight = 22;
    // The track's height less both insets, 22 - 2 × 2.
    const double switchKnobSize = 18;
    // Keeps the knob off the track's edge at both ends: its left side runs from 2 to 36 - 2 - 18 =
    // 16, a travel of 14 points.
    const double switchKnobInset = 2;
    const double switchShadowMargin = 5;
    const double switchShadowBlur = 1.5;
    const double switchShadowDrop = 1;
    // With the least margin of 40 on every side, the full 560 by 460 needs a window of at least
    // 640 by 540.
    const double folderSheetWidth = 560;  // the folder chooser where no portal chooses
    const double folderSheetHeight = 460;
    const double folderSheetMargin = 40;  // the least room around it in the window
    const double folderSheetPadding = 20;
    const double folderSheetRadius = 18;
    const double folderSheetSpacing = 10;
    const double folderFieldHeight = 32;
    const double folderFieldRadius = 9;
    const double folderFieldPadding = 10;
    // A 16-point icon centred in the row has 7 points above and below.
    const double folderRowHeight = 30;
    const double folderIconSize = 16;
};

}  // namespace lumora::app
