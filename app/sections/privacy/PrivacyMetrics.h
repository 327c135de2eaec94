#pragma once
// The privacy section's sizes and positions in points, by name: the category column, the detail
// pane with its notes and permission rows, the card asking for access, and the revoke question.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class PrivacyMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double listMargin MEMBER listMargin CONSTANT)
    Q_PROPERTY(double columnGap MEMBER columnGap CONSTANT)
    Q_PROPERTY(double entranceOffset MEMBER entranceOffset CONSTANT)

    Q_PROPERTY(double categoryColumnWidth MEMBER categoryColumnWidth CONSTANT)
    Q_PROPERTY(double categoryColumnLeading MEMBER categoryColumnLeading CONSTANT)
    Q_PROPERTY(double categoryColumnTrailing MEMBER categoryColumnTrailing CONSTANT)
    Q_PROPERTY(double categoryRowWidth MEMBER categoryRowWidth CONSTANT)
    Q_PROPERTY(double categoryRowHeight MEMBER categoryRowHeight CONSTANT)
    Q_PROPERTY(double categoryRowGap MEMBER categoryRowGap CONSTANT)
    Q_PROPERTY(double categoryRowRadius MEMBER categoryRowRadius CONSTANT)
    Q_PROPERTY(double categoryRowPadding MEMBER categoryRowPadding CONSTANT)
    Q_PROPERTY(double categoryRowSpacing MEMBER categoryRowSpacing CONSTANT)
    Q_PROPERTY(double categoryTileSize MEMBER categoryTileSize CONSTANT)
    Q_PROPERTY(int categoryTitleLines MEMBER categoryTitleLines CONSTANT)
    Q_PROPERTY(double categoryCountWidth MEMBER categoryCountWidth CONSTANT)
    Q_PROPERTY(double categoryArrowSize MEMBER categoryArrowSize CONSTANT)
    Q_PROPERTY(double nothingFoundPadding MEMBER nothingFoundPadding CONSTANT)
    Q_PROPERTY(double categorySeparatorHeight MEMBER categorySeparatorHeight CONSTANT)
    Q_PROPERTY(double categorySeparatorInset MEMBER categorySeparatorInset CONSTANT)
    Q_PROPERTY(double categorySeparatorTop MEMBER categorySeparatorTop CONSTANT)
    Q_PROPERTY(double tileHighlightOffset MEMBER tileHighlightOffset CONSTANT)

    Q_PROPERTY(double paneRadius MEMBER paneRadius CONSTANT)
    Q_PROPERTY(double panePadding MEMBER panePadding CONSTANT)
    Q_PROPERTY(double headerTileSize MEMBER headerTileSize CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double headerTextSpacing MEMBER headerTextSpacing CONSTANT)
    Q_PROPERTY(double headerTitleSize MEMBER headerTitleSize CONSTANT)
    Q_PROPERTY(double headerTitleTracking MEMBER headerTitleTracking CONSTANT)
    Q_PROPERTY(double headerSettingsGap MEMBER headerSettingsGap CONSTANT)
    Q_PROPERTY(double headerStackGap MEMBER headerStackGap CONSTANT)
    Q_PROPERTY(double settingsButtonHeight MEMBER settingsButtonHeight CONSTANT)
    Q_PROPERTY(double locationNoteGap MEMBER locationNoteGap CONSTANT)
    Q_PROPERTY(double noteGap MEMBER noteGap CONSTANT)
    Q_PROPERTY(double automationNoteGap MEMBER automationNoteGap CONSTANT)
    Q_PROPERTY(double headerBottomGap MEMBER headerBottomGap CONSTANT)

    Q_PROPERTY(double noteRadius MEMBER noteRadius CONSTANT)
    Q_PROPERTY(double noteIconLeading MEMBER noteIconLeading CONSTANT)
    Q_PROPERTY(double noteIconTop MEMBER noteIconTop CONSTANT)
    Q_PROPERTY(double noteIconSize MEMBER noteIconSize CONSTANT)
    Q_PROPERTY(double noteTextLeading MEMBER noteTextLeading CONSTANT)
    Q_PROPERTY(double noteTextTrailing MEMBER noteTextTrailing CONSTANT)
    Q_PROPERTY(double noteTextTop MEMBER noteTextTop CONSTANT)

    Q_PROPERTY(double permissionRowMinimumHeight MEMBER permissionRowMinimumHeight CONSTANT)
    Q_PROPERTY(double permissionRowPadding MEMBER permissionRowPadding CONSTANT)
    Q_PROPERTY(double permissionRowSpacing MEMBER permissionRowSpacing CONSTANT)
    Q_PROPERTY(double permissionTextSpacing MEMBER permissionTextSpacing CONSTANT)
    Q_PROPERTY(double permissionTitleSpacing MEMBER permissionTitleSpacing CONSTANT)
    Q_PROPERTY(double clientIconSize MEMBER clientIconSize CONSTANT)
    Q_PROPERTY(double clientIconPixels MEMBER clientIconPixels CONSTANT)
    Q_PROPERTY(double targetArrowSize MEMBER targetArrowSize CONSTANT)
    Q_PROPERTY(double targetIconSize MEMBER targetIconSize CONSTANT)
    Q_PROPERTY(double actionGap MEMBER actionGap CONSTANT)
    Q_PROPERTY(double actionWidth MEMBER actionWidth CONSTANT)
    Q_PROPERTY(double actionHeight MEMBER actionHeight CONSTANT)
    Q_PROPERTY(double revokeIndicatorSize MEMBER revokeIndicatorSize CONSTANT)
    Q_PROPERTY(double revokeButtonHeight MEMBER revokeButtonHeight CONSTANT)
    Q_PROPERTY(double rowSettingsSize MEMBER rowSettingsSize CONSTANT)
    Q_PROPERTY(double rowSettingsSymbolSize MEMBER rowSettingsSymbolSize CONSTANT)

    Q_PROPERTY(double accessCardWidth MEMBER accessCardWidth CONSTANT)
    Q_PROPERTY(double accessCardTop MEMBER accessCardTop CONSTANT)
    Q_PROPERTY(double accessCardRadius MEMBER accessCardRadius CONSTANT)
    Q_PROPERTY(double accessCardPadding MEMBER accessCardPadding CONSTANT)
    Q_PROPERTY(double accessCardSpacing MEMBER accessCardSpacing CONSTANT)
    Q_PROPERTY(double accessBadgeSize MEMBER accessBadgeSize CONSTANT)
    Q_PROPERTY(double accessBadgeRadius MEMBER accessBadgeRadius CONSTANT)
    Q_PROPERTY(double accessSymbolSize MEMBER accessSymbolSize CONSTANT)
    Q_PROPERTY(double accessTextSpacing MEMBER accessTextSpacing CONSTANT)
    Q_PROPERTY(double accessButtonsGap MEMBER accessButtonsGap CONSTANT)
    Q_PROPERTY(double accessButtonSpacing MEMBER accessButtonSpacing CONSTANT)
    Q_PROPERTY(double grantButtonHeight MEMBER grantButtonHeight CONSTANT)

    Q_PROPERTY(double confirmWidth MEMBER confirmWidth CONSTANT)
    Q_PROPERTY(double confirmIconBoxWidth MEMBER confirmIconBoxWidth CONSTANT)
    Q_PROPERTY(double confirmIconBoxHeight MEMBER confirmIconBoxHeight CONSTANT)
    Q_PROPERTY(double confirmIconSize MEMBER confirmIconSize CONSTANT)
    Q_PROPERTY(double confirmTileSize MEMBER confirmTileSize CONSTANT)
    Q_PROPERTY(double confirmTileX MEMBER confirmTileX CONSTANT)
    Q_PROPERTY(double confirmTileY MEMBER confirmTileY CONSTANT)
    Q_PROPERTY(double confirmIconGap MEMBER confirmIconGap CONSTANT)
    Q_PROPERTY(double confirmTitleGap MEMBER confirmTitleGap CONSTANT)
    Q_PROPERTY(double confirmLineHeight MEMBER confirmLineHeight CONSTANT)
    Q_PROPERTY(double confirmSettingsGap MEMBER confirmSettingsGap CONSTANT)

  public:
    using QObject::QObject;

    // The list screen.
    const double listMargin = 12;     // the screen's right and bottom margin
    const double columnGap = 12;      // between the category column and the detail pane
    const double entranceOffset = 8;  // how far a row of either list slides as it enters

    // The category column.
    const double categoryColumnWidth = 300;
    const double categoryColumnLeading = 6;    // the rows' inset from the column's left edge
    const double categoryColumnTrailing = 24;  // room scrolled past the last row
    const double categoryRowWidth = 294;
    const double categoryRowHeight = 44;
    const double categoryRowGap = 2;       // between two rows
    const double categoryRowRadius = 11;   // the hover and selection highlight
    const double categoryRowPadding = 10;  // left and right inside a row
    const double categoryRowSpacing = 12;  // between the tile, the title and the count
    const double categoryTileSize = 28;
    const int categoryTitleLines = 2;      // a long title wraps onto a second line
    const double categoryCountWidth = 40;  // the count, or location's arrow
    const double categoryArrowSize = 11;
    const double nothingFoundPadding = 16;      // above and below "nothing found"
    const double categorySeparatorHeight = 13;  // the band holding the line above location
    const double categorySeparatorInset = 12;   // the line's inset at either end
    const double categorySeparatorTop = 6;
    const double tileHighlightOffset = 0.5;  // the tile's light edge peeks out below

    // The detail pane and its header.
    const double paneRadius = 20;
    const double panePadding = 28;
    const double headerTileSize = 48;
    const double headerSpacing = 16;          // between the tile and the texts
    const double headerTextSpacing = 4;       // between the title and the subtitle
    const double headerTitleSize = 24;        // the category's name, a size of its own
    const double headerTitleTracking = -0.4;  // its letter spacing
    const double headerSettingsGap = 24;      // least room between the header and its button
    const double headerStackGap = 14;         // above the button once stacked under the header
    const double settingsButtonHeight = 30;
    const double locationNoteGap = 20;    // above location's note
    const double noteGap = 14;            // above a warning note
    const double automationNoteGap = 12;  // above the automation note
    const double headerBottomGap = 12;    // between the header block and the divider

    // A note under the header.
    const double noteRadius = 12;
    const double noteIconLeading = 14;
    const double noteIconTop = 12;
    const double noteIconSize = 13;
    const double noteTextLeading = 36;
    const double noteTextTrailing = 14;
    const double noteTextTop = 10;  // also the room below the text

    // A permission row.
    const double permissionRowMinimumHeight = 56;
    const double permissionRowPadding = 8;    // above and below the row's content
    const double permissionRowSpacing = 12;   // between the icon, the texts and the action
    const double permissionTextSpacing = 2;   // between the title line and the subtitle
    const double permissionTitleSpacing = 6;  // between the parts of the title line
    const double clientIconSize = 32;
    const double clientIconPixels = 64;  // the icon asked of the icon cache, both sides
    const double targetArrowSize = 10;
    const double targetIconSize = 16;
    const double actionGap = 8;     // extra room before the action
    const double actionWidth = 90;  // the revoke button, spinner or settings arrow
    const double actionHeight = 32;
    const double revokeIndicatorSize = 16;  // the spinner while a revoke runs
    const double revokeButtonHeight = 28;
    const double rowSettingsSize = 32;  // the way to System Settings
    const double rowSettingsSymbolSize = 15;

    // The card asking for access, on the intro.
    const double accessCardWidth = 404;
    const double accessCardTop = 28;  // above the card, under the intro's features
    const double accessCardRadius = 16;
    const double accessCardPadding = 16;
    const double accessCardSpacing = 14;  // between the badge and the texts
    const double accessBadgeSize = 40;
    const double accessBadgeRadius = 12;
    const double accessSymbolSize = 17;
    const double accessTextSpacing = 4;
    const double accessButtonsGap = 6;  // extra room above the buttons
    const double accessButtonSpacing = 12;
    const double grantButtonHeight = 30;

    // The revoke question.
    const double confirmWidth = 390;
    const double confirmIconBoxWidth = 68;  // the client's icon with the tile over its corner
    const double confirmIconBoxHeight = 64;
    const double confirmIconSize = 60;
    const double confirmTileSize = 26;
    // The tile overhangs the icon's lower right corner.
    const double confirmTileX = confirmIconSize - confirmTileSize + 8;
    const double confirmTileY = confirmIconBoxHeight - confirmTileSize + 2;
    const double confirmIconGap = 18;      // between the icons and the title
    const double confirmTitleGap = 8;      // between the title and the explanation
    const double confirmLineHeight = 18;   // of the explanation
    const double confirmSettingsGap = 10;  // above the way to System Settings
};

}  // namespace lumora::app
