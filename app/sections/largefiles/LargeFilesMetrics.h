#pragma once
// The large files screens' sizes and positions, in points, by name: the place picker, the filter
// sidebar, the card with its header and file lines, and the confirm sheet.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class LargeFilesMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double resultsInset MEMBER resultsInset CONSTANT)
    Q_PROPERTY(double columnGap MEMBER columnGap CONSTANT)
    Q_PROPERTY(double sidebarWidth MEMBER sidebarWidth CONSTANT)
    Q_PROPERTY(double filterSpacing MEMBER filterSpacing CONSTANT)
    Q_PROPERTY(double listBottomClearance MEMBER listBottomClearance CONSTANT)
    Q_PROPERTY(double filterInset MEMBER filterInset CONSTANT)
    Q_PROPERTY(double groupHeaderTop MEMBER groupHeaderTop CONSTANT)
    Q_PROPERTY(double groupHeaderBottom MEMBER groupHeaderBottom CONSTANT)
    Q_PROPERTY(double headerTracking MEMBER headerTracking CONSTANT)
    Q_PROPERTY(double filterRowHeight MEMBER filterRowHeight CONSTANT)
    Q_PROPERTY(double filterRowRadius MEMBER filterRowRadius CONSTANT)
    Q_PROPERTY(double paneRadius MEMBER paneRadius CONSTANT)
    Q_PROPERTY(double paneLeading MEMBER paneLeading CONSTANT)
    Q_PROPERTY(double paneTop MEMBER paneTop CONSTANT)
    Q_PROPERTY(double paneHeaderSpacing MEMBER paneHeaderSpacing CONSTANT)
    Q_PROPERTY(double paneTitleSize MEMBER paneTitleSize CONSTANT)
    Q_PROPERTY(double paneTitleTracking MEMBER paneTitleTracking CONSTANT)
    Q_PROPERTY(double refiningSpacing MEMBER refiningSpacing CONSTANT)
    Q_PROPERTY(double refiningIndicatorSize MEMBER refiningIndicatorSize CONSTANT)
    Q_PROPERTY(double toggleRowHeight MEMBER toggleRowHeight CONSTANT)
    Q_PROPERTY(double toggleTop MEMBER toggleTop CONSTANT)
    Q_PROPERTY(double toggleHeight MEMBER toggleHeight CONSTANT)
    Q_PROPERTY(double appearOffset MEMBER appearOffset CONSTANT)
    Q_PROPERTY(double emptyStateTop MEMBER emptyStateTop CONSTANT)
    Q_PROPERTY(double emptyStateSpacing MEMBER emptyStateSpacing CONSTANT)
    Q_PROPERTY(double emptyIconSize MEMBER emptyIconSize CONSTANT)
    Q_PROPERTY(double switchLabelGap MEMBER switchLabelGap CONSTANT)
    Q_PROPERTY(double fileRowHeight MEMBER fileRowHeight CONSTANT)
    Q_PROPERTY(double checkOutdent MEMBER checkOutdent CONSTANT)
    Q_PROPERTY(double fileCheckGap MEMBER fileCheckGap CONSTANT)
    Q_PROPERTY(double fileIconSize MEMBER fileIconSize CONSTANT)
    Q_PROPERTY(double fileIconTextureSize MEMBER fileIconTextureSize CONSTANT)
    Q_PROPERTY(double fileIconGap MEMBER fileIconGap CONSTANT)
    Q_PROPERTY(double fileColumnGap MEMBER fileColumnGap CONSTANT)
    Q_PROPERTY(double fileTextSpacing MEMBER fileTextSpacing CONSTANT)
    Q_PROPERTY(double lastOpenedWidth MEMBER lastOpenedWidth CONSTANT)
    Q_PROPERTY(double sizeColumnWidth MEMBER sizeColumnWidth CONSTANT)
    Q_PROPERTY(double sheetWidth MEMBER sheetWidth CONSTANT)
    Q_PROPERTY(double confirmBadgeSize MEMBER confirmBadgeSize CONSTANT)
    Q_PROPERTY(double confirmBadgeRadius MEMBER confirmBadgeRadius CONSTANT)
    Q_PROPERTY(double confirmSymbolSize MEMBER confirmSymbolSize CONSTANT)
    Q_PROPERTY(double confirmBadgeGap MEMBER confirmBadgeGap CONSTANT)
    Q_PROPERTY(double confirmTitleGap MEMBER confirmTitleGap CONSTANT)
    Q_PROPERTY(double bannerGap MEMBER bannerGap CONSTANT)
    Q_PROPERTY(double pickerWidth MEMBER pickerWidth CONSTANT)
    Q_PROPERTY(double pickerSpacing MEMBER pickerSpacing CONSTANT)
    Q_PROPERTY(double pickerTop MEMBER pickerTop CONSTANT)
    Q_PROPERTY(double pickerHeaderInset MEMBER pickerHeaderInset CONSTANT)
    Q_PROPERTY(double pickerRadius MEMBER pickerRadius CONSTANT)
    Q_PROPERTY(int pickerLeastRows MEMBER pickerLeastRows CONSTANT)
    Q_PROPERTY(double placeRowHeight MEMBER placeRowHeight CONSTANT)
    Q_PROPERTY(double placeLeading MEMBER placeLeading CONSTANT)
    Q_PROPERTY(double placeTrailing MEMBER placeTrailing CONSTANT)
    Q_PROPERTY(double placeSpacing MEMBER placeSpacing CONSTANT)
    Q_PROPERTY(double placeSymbolWidth MEMBER placeSymbolWidth CONSTANT)
    Q_PROPERTY(double placeSymbolHeight MEMBER placeSymbolHeight CONSTANT)
    Q_PROPERTY(double placeTextSpacing MEMBER placeTextSpacing CONSTANT)
    Q_PROPERTY(double usageBarWidth MEMBER usageBarWidth CONSTANT)
    Q_PROPERTY(double usageBarHeight MEMBER usageBarHeight CONSTANT)
    Q_PROPERTY(double usageBarRadius MEMBER usageBarRadius CONSTANT)
    Q_PROPERTY(double placeTotalWidth MEMBER placeTotalWidth CONSTANT)
    Q_PROPERTY(double addMarkSize MEMBER addMarkSize CONSTANT)
    Q_PROPERTY(double plusSize MEMBER plusSize CONSTANT)

  public:
    using QObject::QObject;

    const double resultsInset = 12;   // the results' right and bottom margins
    const double columnGap = 12;      // between the filter sidebar and the card
    const double sidebarWidth = 256;  // the filter sidebar
    const double filterSpacing = 2;   // between the sidebar's lines
    const double listBottomClearance =
        110;                           // under a list's last line: room for the floating action bar
    const double filterInset = 14;     // a sidebar line's texts from its edges
    const double groupHeaderTop = 18;  // above a filter group's header
    const double groupHeaderBottom = 6;       // under a filter group's header
    const double headerTracking = 0.6;        // the letter spacing of the capitalised headers
    const double filterRowHeight = 36;        // a filter's line
    const double filterRowRadius = 10;        // a filter line's highlight corners
    const double paneRadius = 20;             // the card's corners
    const double paneLeading = 28;            // the card's contents from its left and right edges
    const double paneTop = 26;                // the card's header from its top edge
    const double paneHeaderSpacing = 6;       // between the lines of the card's header
    const double paneTitleSize = 26;          // the card's title, above the type ramp
    const double paneTitleTracking = -0.5;    // the card title's letter spacing
    const double refiningSpacing = 8;         // between the walk line's indicator, words and path
    const double refiningIndicatorSize = 12;  // the walk line's activity indicator
    const double toggleRowHeight = 44;        // the card's tick-all line
    const double toggleTop = 12;      // the tick-all control's band from the top of its line
    const double toggleHeight = 32;   // the band the tick-all control stands in the middle of
    const double appearOffset = 8;    // how far a line rises as it comes in
    const double emptyStateTop = 64;  // the empty state and the walk's progress below the header
    const double emptyStateSpacing = 12;    // between the empty state's icon and text
    const double emptyIconSize = 28;        // the empty state's icon and the walk's indicator
    const double switchLabelGap = 8;        // between the removal-mode switch and its words
    const double fileRowHeight = 60;        // a found file's line
    const double checkOutdent = 6;          // how far a file's tick stands out left of the list
    const double fileCheckGap = 8;          // between a file's tick and its icon
    const double fileIconSize = 34;         // a file's icon
    const double fileIconTextureSize = 68;  // the pixels a file's icon is drawn from
    const double fileIconGap = 12;          // between a file's icon and its name
    const double fileColumnGap = 12;        // between a file's name and its last opening
    const double fileTextSpacing = 2;       // between a file's name and its folder
    const double lastOpenedWidth = 160;     // a file's last opening
    const double sizeColumnWidth = 84;      // a file's size, right-aligned
    const double sheetWidth = 390;          // the confirm sheet
    const double confirmBadgeSize = 64;     // the rounded square around the trash
    const double confirmBadgeRadius = 18;   // its corners
    const double confirmSymbolSize = 26;    // the trash in it
    const double confirmBadgeGap = 18;      // between the badge and the title
    const double confirmTitleGap = 8;       // between the title and the body
    const double bannerGap = 12;            // above the missing-helper banner
    const double pickerWidth = 480;         // the place picker on the intro screen
    const double pickerSpacing = 8;         // between the picker's header and its card
    const double pickerTop = 26;            // above the picker
    const double pickerHeaderInset = 4;     // the picker's header from its left edge
    const double pickerRadius = 16;         // the picker card's corners
    const int pickerLeastRows = 3;          // the rows the picker shows at least; it scrolls more
    const double placeRowHeight = 54;       // a place's line and the add-folder line
    const double placeLeading = 6;          // a place line's contents from its left edge
    const double placeTrailing = 14;        // a place line's contents from its right edge
    const double placeSpacing = 10;         // between a place line's parts
    const double placeSymbolWidth = 20;     // a place's drive or folder symbol
    const double placeSymbolHeight = 16;    // a place's drive or folder symbol
    const double placeTextSpacing = 2;      // between a place's name and its usage
    const double usageBarWidth = 56;        // a place's usage bar
    const double usageBarHeight = 4;        // a place's usage bar
    const double usageBarRadius = 2;        // the usage bar's ends
    const double placeTotalWidth = 72;      // a place's size, right-aligned
    const double addMarkSize = 32;  // the box of the add-folder plus, as wide as a place's tick
    const double plusSize = 13;     // the add-folder plus
};

}  // namespace lumora::app
