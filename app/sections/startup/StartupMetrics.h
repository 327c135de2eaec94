#pragma once
// The startup section's sizes and positions, in points: the list's card and its filter bar, the
// notice, the group headers, the rows and the switch-off confirmation. The views take them by
// name.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class StartupMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double cardLeading MEMBER cardLeading CONSTANT)
    Q_PROPERTY(double cardTrailing MEMBER cardTrailing CONSTANT)
    Q_PROPERTY(double cardBottom MEMBER cardBottom CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double contentInset MEMBER contentInset CONSTANT)
    Q_PROPERTY(double barTop MEMBER barTop CONSTANT)
    Q_PROPERTY(double barBottom MEMBER barBottom CONSTANT)
    Q_PROPERTY(double pickerMaxWidth MEMBER pickerMaxWidth CONSTANT)
    Q_PROPERTY(double pickerMinWidth MEMBER pickerMinWidth CONSTANT)
    Q_PROPERTY(double barGap MEMBER barGap CONSTANT)
    Q_PROPERTY(double barStackGap MEMBER barStackGap CONSTANT)
    Q_PROPERTY(double buttonHeight MEMBER buttonHeight CONSTANT)
    Q_PROPERTY(double noticeBottom MEMBER noticeBottom CONSTANT)
    Q_PROPERTY(double noticePadding MEMBER noticePadding CONSTANT)
    Q_PROPERTY(double noticeInset MEMBER noticeInset CONSTANT)
    Q_PROPERTY(double noticeRadius MEMBER noticeRadius CONSTANT)
    Q_PROPERTY(double noticeSymbolSize MEMBER noticeSymbolSize CONSTANT)
    Q_PROPERTY(double noticeSymbolGap MEMBER noticeSymbolGap CONSTANT)
    Q_PROPERTY(double noticeTextGap MEMBER noticeTextGap CONSTANT)
    Q_PROPERTY(double noticeButtonReach MEMBER noticeButtonReach CONSTANT)
    Q_PROPERTY(double listBottom MEMBER listBottom CONSTANT)
    Q_PROPERTY(double groupHeaderTop MEMBER groupHeaderTop CONSTANT)
    Q_PROPERTY(double groupHeaderBottom MEMBER groupHeaderBottom CONSTANT)
    Q_PROPERTY(double groupHeaderGap MEMBER groupHeaderGap CONSTANT)
    Q_PROPERTY(double groupBadgeSize MEMBER groupBadgeSize CONSTANT)
    Q_PROPERTY(double groupBadgeRadius MEMBER groupBadgeRadius CONSTANT)
    Q_PROPERTY(double groupSymbolSize MEMBER groupSymbolSize CONSTANT)
    Q_PROPERTY(double groupLineSpacing MEMBER groupLineSpacing CONSTANT)
    Q_PROPERTY(double groupCountGap MEMBER groupCountGap CONSTANT)
    Q_PROPERTY(double rowAppearOffset MEMBER rowAppearOffset CONSTANT)
    Q_PROPERTY(double emptyTop MEMBER emptyTop CONSTANT)
    Q_PROPERTY(double emptySpacing MEMBER emptySpacing CONSTANT)
    Q_PROPERTY(double emptySymbolSize MEMBER emptySymbolSize CONSTANT)
    Q_PROPERTY(double rowHeight MEMBER rowHeight CONSTANT)
    Q_PROPERTY(double rowPadding MEMBER rowPadding CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double rowIconSize MEMBER rowIconSize CONSTANT)
    Q_PROPERTY(double rowLineSpacing MEMBER rowLineSpacing CONSTANT)
    Q_PROPERTY(double rowBadgeRoom MEMBER rowBadgeRoom CONSTANT)
    Q_PROPERTY(double rowBadgeSpacing MEMBER rowBadgeSpacing CONSTANT)
    Q_PROPERTY(double rowLockBadgeSize MEMBER rowLockBadgeSize CONSTANT)
    Q_PROPERTY(double rowTrailingSpacing MEMBER rowTrailingSpacing CONSTANT)
    Q_PROPERTY(double rowDotSize MEMBER rowDotSize CONSTANT)
    Q_PROPERTY(double controlWidth MEMBER controlWidth CONSTANT)
    Q_PROPERTY(double controlHeight MEMBER controlHeight CONSTANT)
    Q_PROPERTY(double spinnerSize MEMBER spinnerSize CONSTANT)
    Q_PROPERTY(double settingsTargetSize MEMBER settingsTargetSize CONSTANT)
    Q_PROPERTY(double settingsSymbolSize MEMBER settingsSymbolSize CONSTANT)
    Q_PROPERTY(double lockSymbolSize MEMBER lockSymbolSize CONSTANT)
    Q_PROPERTY(double confirmWidth MEMBER confirmWidth CONSTANT)
    Q_PROPERTY(double confirmIconBox MEMBER confirmIconBox CONSTANT)
    Q_PROPERTY(double confirmIconSize MEMBER confirmIconSize CONSTANT)
    Q_PROPERTY(double confirmSectionGap MEMBER confirmSectionGap CONSTANT)
    Q_PROPERTY(double confirmTextGap MEMBER confirmTextGap CONSTANT)

  public:
    using QObject::QObject;

    // The list's card inside the section's area.
    const double cardLeading = 2;    // left of the card
    const double cardTrailing = 12;  // right of the card
    const double cardBottom = 12;    // below the card
    const double cardRadius = 20;
    const double contentInset = 20;  // the bar, notice, divider and groups from the card's sides

    // The filter bar: the picker with the Login Items button beside or under it.
    const double barTop = 16;           // above the picker
    const double barBottom = 10;        // below the bar's lower control
    const double pickerMaxWidth = 520;  // the picker's width when the button fits beside it
    const double pickerMinWidth = 300;  // the narrowest picker the button may sit beside
    const double barGap = 8;            // between the picker and the button beside it
    const double barStackGap = 10;      // between the picker and the button under it
    const double buttonHeight = 30;     // the Login Items button

    // The notice of a failed switch.
    const double noticeBottom = 10;   // below the banner
    const double noticePadding = 10;  // above and below its text
    const double noticeInset = 14;    // its symbol and settings link from its sides
    const double noticeRadius = 12;
    const double noticeSymbolSize = 13;
    const double noticeSymbolGap = 6;    // between the symbol and the text
    const double noticeTextGap = 8;      // between the text and the settings link
    const double noticeButtonReach = 4;  // the settings link's tap area beyond its text

    // The groups.
    const double listBottom = 24;        // below the last group
    const double groupHeaderTop = 20;    // above a group's header
    const double groupHeaderBottom = 6;  // below it
    const double groupHeaderGap = 12;    // between the badge and the titles
    const double groupBadgeSize = 30;
    const double groupBadgeRadius = 9;
    const double groupSymbolSize = 13;
    const double groupLineSpacing = 2;  // between the title line and the explanation
    const double groupCountGap = 8;     // between the title and the count
    const double rowAppearOffset = 8;   // how far a row rises as it appears
    const double emptyTop = 60;         // above the empty state
    const double emptySpacing = 10;     // between its symbol and its text
    const double emptySymbolSize = 28;

    // A row.
    const double rowHeight = 56;   // the least height
    const double rowPadding = 8;   // above and below its lines at the least
    const double rowSpacing = 12;  // between the icon, the texts and the trailing part
    const double rowIconSize = 32;
    const double rowLineSpacing = 2;      // between the name line and the subtitle
    const double rowBadgeRoom = 80;       // kept beside the name for its badges
    const double rowBadgeSpacing = 6;     // between the name and its badges
    const double rowLockBadgeSize = 10;   // the administrator's lock beside the name
    const double rowTrailingSpacing = 8;  // between the dot, the state and the control
    const double rowDotSize = 7;          // launchd's loaded dot
    const double controlWidth = 44;       // the switch's place
    const double controlHeight = 32;
    const double spinnerSize = 16;
    const double settingsTargetSize = 32;  // the System Settings button's tap area
    const double settingsSymbolSize = 15;
    const double lockSymbolSize = 13;  // in place of a switch

    // The switch-off confirmation.
    const double confirmWidth = 390;
    const double confirmIconBox = 64;  // the line holding the icon
    const double confirmIconSize = 60;
    const double confirmSectionGap = 18;  // below the icon and above the buttons
    const double confirmTextGap = 8;      // between the title and the text
};

}  // namespace lumora::app
