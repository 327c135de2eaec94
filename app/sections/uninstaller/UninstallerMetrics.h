#pragma once
// The uninstaller's own sizes and positions, in points: the list of applications, its rows, the
// detail pane of the focused application with its item rows, and the confirm panel. The views
// take them by name (icons load at twice their size, for high-density screens); the shared text
// sizes are in Metrics.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class UninstallerMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The list screen.
    Q_PROPERTY(double screenInset MEMBER screenInset CONSTANT)
    Q_PROPERTY(double noticeSpacing MEMBER noticeSpacing CONSTANT)
    Q_PROPERTY(double listWidth MEMBER listWidth CONSTANT)
    Q_PROPERTY(double paneSpacing MEMBER paneSpacing CONSTANT)
    Q_PROPERTY(double pickerLeading MEMBER pickerLeading CONSTANT)
    Q_PROPERTY(double pickerTrailing MEMBER pickerTrailing CONSTANT)
    Q_PROPERTY(double listButtonsHeight MEMBER listButtonsHeight CONSTANT)
    Q_PROPERTY(double selectUnusedLeading MEMBER selectUnusedLeading CONSTANT)
    Q_PROPERTY(double clearSelectionTrailing MEMBER clearSelectionTrailing CONSTANT)
    Q_PROPERTY(double appListSpacing MEMBER appListSpacing CONSTANT)
    Q_PROPERTY(double actionBarClearance MEMBER actionBarClearance CONSTANT)
    Q_PROPERTY(double rowRise MEMBER rowRise CONSTANT)
    Q_PROPERTY(double nothingFoundTop MEMBER nothingFoundTop CONSTANT)
    // An application row.
    Q_PROPERTY(double appRowHeight MEMBER appRowHeight CONSTANT)
    Q_PROPERTY(double appRowRadius MEMBER appRowRadius CONSTANT)
    Q_PROPERTY(double appRowLeading MEMBER appRowLeading CONSTANT)
    Q_PROPERTY(double appRowTrailing MEMBER appRowTrailing CONSTANT)
    Q_PROPERTY(double appRowSpacing MEMBER appRowSpacing CONSTANT)
    Q_PROPERTY(double checkSlot MEMBER checkSlot CONSTANT)
    Q_PROPERTY(double lockSize MEMBER lockSize CONSTANT)
    Q_PROPERTY(double appIconSize MEMBER appIconSize CONSTANT)
    Q_PROPERTY(double appIconGap MEMBER appIconGap CONSTANT)
    Q_PROPERTY(double appSizeGap MEMBER appSizeGap CONSTANT)
    Q_PROPERTY(double lineSpacing MEMBER lineSpacing CONSTANT)
    Q_PROPERTY(double runningDotSize MEMBER runningDotSize CONSTANT)
    Q_PROPERTY(double runningDotGap MEMBER runningDotGap CONSTANT)
    Q_PROPERTY(double sizeMinWidth MEMBER sizeMinWidth CONSTANT)
    Q_PROPERTY(double sizeHeight MEMBER sizeHeight CONSTANT)
    Q_PROPERTY(double rowSpinnerSize MEMBER rowSpinnerSize CONSTANT)
    // The detail pane.
    Q_PROPERTY(double paneRadius MEMBER paneRadius CONSTANT)
    Q_PROPERTY(double paneInset MEMBER paneInset CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double headerIconSize MEMBER headerIconSize CONSTANT)
    Q_PROPERTY(double headerIconShadowBlur MEMBER headerIconShadowBlur CONSTANT)
    Q_PROPERTY(double iconShadowInset MEMBER iconShadowInset CONSTANT)
    Q_PROPERTY(double iconShadowMargin MEMBER iconShadowMargin CONSTANT)
    Q_PROPERTY(double iconShadowRadius MEMBER iconShadowRadius CONSTANT)
    Q_PROPERTY(double iconShadowDrop MEMBER iconShadowDrop CONSTANT)
    Q_PROPERTY(double headerTextSpacing MEMBER headerTextSpacing CONSTANT)
    Q_PROPERTY(double appNameSize MEMBER appNameSize CONSTANT)
    Q_PROPERTY(double appNameTracking MEMBER appNameTracking CONSTANT)
    Q_PROPERTY(double modePillPaddingX MEMBER modePillPaddingX CONSTANT)
    Q_PROPERTY(double modePillPaddingY MEMBER modePillPaddingY CONSTANT)
    Q_PROPERTY(double modePillRadius MEMBER modePillRadius CONSTANT)
    Q_PROPERTY(double figuresTop MEMBER figuresTop CONSTANT)
    Q_PROPERTY(double tileSpacing MEMBER tileSpacing CONSTANT)
    Q_PROPERTY(double tileRadius MEMBER tileRadius CONSTANT)
    Q_PROPERTY(double tilePaddingX MEMBER tilePaddingX CONSTANT)
    Q_PROPERTY(double tilePaddingY MEMBER tilePaddingY CONSTANT)
    Q_PROPERTY(double tileTextSpacing MEMBER tileTextSpacing CONSTANT)
    Q_PROPERTY(double tileValueMinSize MEMBER tileValueMinSize CONSTANT)
    Q_PROPERTY(double noticeTop MEMBER noticeTop CONSTANT)
    Q_PROPERTY(double noticeRadius MEMBER noticeRadius CONSTANT)
    Q_PROPERTY(double noticePaddingX MEMBER noticePaddingX CONSTANT)
    Q_PROPERTY(double noticePaddingY MEMBER noticePaddingY CONSTANT)
    Q_PROPERTY(double noticeSymbolSize MEMBER noticeSymbolSize CONSTANT)
    Q_PROPERTY(double noticeSymbolGap MEMBER noticeSymbolGap CONSTANT)
    Q_PROPERTY(double itemsHeaderTop MEMBER itemsHeaderTop CONSTANT)
    Q_PROPERTY(double itemsHeaderHeight MEMBER itemsHeaderHeight CONSTANT)
    Q_PROPERTY(double itemCountTracking MEMBER itemCountTracking CONSTANT)
    Q_PROPERTY(double searchingSpinnerTop MEMBER searchingSpinnerTop CONSTANT)
    Q_PROPERTY(double searchingSpinnerSize MEMBER searchingSpinnerSize CONSTANT)
    // A related item's row.
    Q_PROPERTY(double itemRowHeight MEMBER itemRowHeight CONSTANT)
    Q_PROPERTY(double itemRowOutdent MEMBER itemRowOutdent CONSTANT)
    Q_PROPERTY(double itemCheckGap MEMBER itemCheckGap CONSTANT)
    Q_PROPERTY(double itemIconSize MEMBER itemIconSize CONSTANT)
    Q_PROPERTY(double itemIconGap MEMBER itemIconGap CONSTANT)
    Q_PROPERTY(double badgeSpacing MEMBER badgeSpacing CONSTANT)
    Q_PROPERTY(double itemSizeGap MEMBER itemSizeGap CONSTANT)
    Q_PROPERTY(double helperLockWidth MEMBER helperLockWidth CONSTANT)
    Q_PROPERTY(double itemSizeWidth MEMBER itemSizeWidth CONSTANT)
    // The confirm panel.
    Q_PROPERTY(double confirmWidth MEMBER confirmWidth CONSTANT)
    Q_PROPERTY(double fanHeight MEMBER fanHeight CONSTANT)
    Q_PROPERTY(double fanOverlap MEMBER fanOverlap CONSTANT)
    Q_PROPERTY(double fanRise MEMBER fanRise CONSTANT)
    Q_PROPERTY(double fanIconSize MEMBER fanIconSize CONSTANT)
    Q_PROPERTY(double fanIconTop MEMBER fanIconTop CONSTANT)
    Q_PROPERTY(double fanShadowBlur MEMBER fanShadowBlur CONSTANT)
    Q_PROPERTY(double confirmTitleTop MEMBER confirmTitleTop CONSTANT)
    Q_PROPERTY(double confirmMessageTop MEMBER confirmMessageTop CONSTANT)
    Q_PROPERTY(double confirmWarningTop MEMBER confirmWarningTop CONSTANT)

  public:
    using QObject::QObject;

    // The list screen.
    const double screenInset = 12;            // from the window's right and bottom edges
    const double noticeSpacing = 10;          // below the Full Disk Access notice
    const double listWidth = 320;             // the application list's column
    const double paneSpacing = 12;            // between the list and the detail pane
    const double pickerLeading = 6;           // the sort picker's inset from the list's left
    const double pickerTrailing = 2;          // and from its right
    const double listButtonsHeight = 36;      // the line of select-unused and clear-selection
    const double selectUnusedLeading = 10;    // the select-unused button's inset
    const double clearSelectionTrailing = 8;  // the clear-selection button's inset
    const double appListSpacing = 2;          // between application rows
    const double actionBarClearance = 110;    // room under a list's end for the action bar
    const double rowRise = 8;                 // how far a row rises as it appears
    const double nothingFoundTop = 24;        // the no-match line below the list's top

    // An application row.
    const double appRowHeight = 56;
    const double appRowRadius = 12;    // the hover and focus highlight's corners
    const double appRowLeading = 4;    // the check's inset
    const double appRowTrailing = 12;  // the size's inset from the row's right
    const double appRowSpacing = 4;    // between the check and the row button
    const double checkSlot = 32;       // the square of a check box or lock
    const double lockSize = 11;        // a lock symbol
    const double appIconSize = 36;
    const double appIconGap = 12;     // between the icon and the name
    const double appSizeGap = 4;      // between the texts and the size
    const double lineSpacing = 2;     // between a row's name and its caption
    const double runningDotSize = 6;  // the green dot of a running application
    const double runningDotGap = 6;   // between the dot and the caption
    const double sizeMinWidth = 16;   // the size's column while its spinner turns
    const double sizeHeight = 20;
    const double rowSpinnerSize = 12;  // the spinner until the size is measured

    // The detail pane.
    const double paneRadius = 20;
    const double paneInset = 28;      // the pane's content from its edges
    const double headerSpacing = 18;  // between the icon, the texts and the mode pill
    const double headerIconSize = 64;
    const double headerIconShadowBlur = 10;
    const double iconShadowInset = 6;    // a big icon's shadow inside the icon's edges
    const double iconShadowMargin = 24;  // the room the shadow's blur spreads into
    const double iconShadowRadius = 12;
    const double iconShadowDrop = 6;     // how far the shadow falls below the icon
    const double headerTextSpacing = 4;  // between the name and the version line
    const double appNameSize = 26;       // the focused application's name
    const double appNameTracking = -0.5;
    const double modePillPaddingX = 10;
    const double modePillPaddingY = 5;
    const double modePillRadius = 8;
    const double figuresTop = 22;   // the figures below the header
    const double tileSpacing = 10;  // between the four figures
    const double tileRadius = 12;
    const double tilePaddingX = 14;
    const double tilePaddingY = 12;
    const double tileTextSpacing = 4;    // between a figure's title and its value
    const double tileValueMinSize = 10;  // the smallest a figure's value shrinks to
    const double noticeTop = 12;         // the notice below the figures
    const double noticeRadius = 12;
    const double noticePaddingX = 14;
    const double noticePaddingY = 10;
    const double noticeSymbolSize = 13;
    const double noticeSymbolGap = 8;  // between the notice's symbol and its text
    const double itemsHeaderTop = 16;  // the items header below what is above it
    const double itemsHeaderHeight = 32;
    const double itemCountTracking = 0.6;   // the upper-case item count's letter spacing
    const double searchingSpinnerTop = 40;  // the spinner below the header while searching
    const double searchingSpinnerSize = 16;

    // A related item's row.
    const double itemRowHeight = 56;
    const double itemRowOutdent = 6;  // the check sits this far left of the header
    const double itemCheckGap = 8;    // between the check and the icon
    const double itemIconSize = 28;
    const double itemIconGap = 12;      // between the icon and the texts
    const double badgeSpacing = 8;      // between the name and its badges
    const double itemSizeGap = 8;       // between the texts and the helper lock or size
    const double helperLockWidth = 19;  // the helper's lock with its gap
    const double itemSizeWidth = 84;    // the size's column

    // The confirm panel.
    const double confirmWidth = 390;
    const double fanHeight = 64;   // the line of fanned icons
    const double fanOverlap = 16;  // how far each icon overlaps the one before
    const double fanRise = 12;     // how far an icon rises as it appears
    const double fanIconSize = 60;
    const double fanIconTop = 2;  // an icon's top in its line
    const double fanShadowBlur = 9;
    const double confirmTitleTop = 18;    // the title below the icons
    const double confirmMessageTop = 8;   // the message below the title
    const double confirmWarningTop = 12;  // the helper warning below the message
};

}  // namespace lumora::app
