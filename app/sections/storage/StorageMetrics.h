#pragma once
// The storage browser's sizes and positions, in points, by name: the views take each from here
// (the text ramp from Metrics). Those the presenters also use come from their constants.
#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/sections/storage/DiskRowPieces.h"
#include "app/sections/storage/PlacePresentation.h"

namespace lumora::app {

class StorageMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double browserMargin MEMBER browserMargin CONSTANT)
    Q_PROPERTY(double placesWidth MEMBER placesWidth CONSTANT)
    Q_PROPERTY(double placesGap MEMBER placesGap CONSTANT)
    Q_PROPERTY(double cardDividerInset MEMBER cardDividerInset CONSTANT)
    Q_PROPERTY(double selectionBarMargin MEMBER selectionBarMargin CONSTANT)
    Q_PROPERTY(double noticeSpacing MEMBER noticeSpacing CONSTANT)
    Q_PROPERTY(double noticeSymbolSize MEMBER noticeSymbolSize CONSTANT)
    Q_PROPERTY(double placesTop MEMBER placesTop CONSTANT)
    Q_PROPERTY(double placesBottomRoom MEMBER placesBottomRoom CONSTANT)
    Q_PROPERTY(double placeSpacing MEMBER placeSpacing CONSTANT)
    Q_PROPERTY(double groupTitleLeading MEMBER groupTitleLeading CONSTANT)
    Q_PROPERTY(double groupTitleBelow MEMBER groupTitleBelow CONSTANT)
    Q_PROPERTY(double groupTitleTracking MEMBER groupTitleTracking CONSTANT)
    Q_PROPERTY(double placeRowHeight MEMBER placeRowHeight CONSTANT)
    Q_PROPERTY(double placeVolumePadding MEMBER placeVolumePadding CONSTANT)
    Q_PROPERTY(double placeCornerRadius MEMBER placeCornerRadius CONSTANT)
    Q_PROPERTY(double placeLeading MEMBER placeLeading CONSTANT)
    Q_PROPERTY(double placeSymbolGap MEMBER placeSymbolGap CONSTANT)
    Q_PROPERTY(double placeSymbolWidth MEMBER placeSymbolWidth CONSTANT)
    Q_PROPERTY(double placeSymbolHeight MEMBER placeSymbolHeight CONSTANT)
    Q_PROPERTY(double placeLineSpacing MEMBER placeLineSpacing CONSTANT)
    Q_PROPERTY(double placeLockGap MEMBER placeLockGap CONSTANT)
    Q_PROPERTY(double placeLockSize MEMBER placeLockSize CONSTANT)
    Q_PROPERTY(double capacityBarHeight MEMBER capacityBarHeight CONSTANT)
    Q_PROPERTY(double freeLineTextSize MEMBER freeLineTextSize CONSTANT)
    Q_PROPERTY(double ejectTrailing MEMBER ejectTrailing CONSTANT)
    Q_PROPERTY(double ejectButtonSize MEMBER ejectButtonSize CONSTANT)
    Q_PROPERTY(double ejectSymbolSize MEMBER ejectSymbolSize CONSTANT)
    Q_PROPERTY(double ejectSpinnerSize MEMBER ejectSpinnerSize CONSTANT)
    Q_PROPERTY(double toolbarTop MEMBER toolbarTop CONSTANT)
    Q_PROPERTY(double titleLeading MEMBER titleLeading CONSTANT)
    Q_PROPERTY(double titleTextSize MEMBER titleTextSize CONSTANT)
    Q_PROPERTY(double titleTracking MEMBER titleTracking CONSTANT)
    Q_PROPERTY(double toolbarInset MEMBER toolbarInset CONSTANT)
    Q_PROPERTY(double toolbarButtonsTop MEMBER toolbarButtonsTop CONSTANT)
    Q_PROPERTY(double toolbarBottom MEMBER toolbarBottom CONSTANT)
    Q_PROPERTY(double toolbarButtonSize MEMBER toolbarButtonSize CONSTANT)
    Q_PROPERTY(double toolbarSymbolSize MEMBER toolbarSymbolSize CONSTANT)
    Q_PROPERTY(double toolbarSpacing MEMBER toolbarSpacing CONSTANT)
    Q_PROPERTY(double placesButtonExtra MEMBER placesButtonExtra CONSTANT)
    Q_PROPERTY(double viewPickerInset MEMBER viewPickerInset CONSTANT)
    Q_PROPERTY(double viewPickerRadius MEMBER viewPickerRadius CONSTANT)
    Q_PROPERTY(double viewSegmentWidth MEMBER viewSegmentWidth CONSTANT)
    Q_PROPERTY(double viewSegmentHeight MEMBER viewSegmentHeight CONSTANT)
    Q_PROPERTY(double viewSegmentRadius MEMBER viewSegmentRadius CONSTANT)
    Q_PROPERTY(double viewSymbolSize MEMBER viewSymbolSize CONSTANT)
    Q_PROPERTY(double sortLeading MEMBER sortLeading CONSTANT)
    Q_PROPERTY(double sortSpacing MEMBER sortSpacing CONSTANT)
    Q_PROPERTY(double sortSymbolSize MEMBER sortSymbolSize CONSTANT)
    Q_PROPERTY(double hiddenLeading MEMBER hiddenLeading CONSTANT)
    Q_PROPERTY(double toolbarTipGap MEMBER toolbarTipGap CONSTANT)
    Q_PROPERTY(double selectedRowOpacity MEMBER selectedRowOpacity CONSTANT)
    Q_PROPERTY(double hiddenSpacing MEMBER hiddenSpacing CONSTANT)
    Q_PROPERTY(double refreshLeading MEMBER refreshLeading CONSTANT)
    Q_PROPERTY(double contentSpinnerSize MEMBER contentSpinnerSize CONSTANT)
    Q_PROPERTY(double placeholderLift MEMBER placeholderLift CONSTANT)
    Q_PROPERTY(double placeholderWidth MEMBER placeholderWidth CONSTANT)
    Q_PROPERTY(double placeholderSpacing MEMBER placeholderSpacing CONSTANT)
    Q_PROPERTY(double placeholderSymbolSize MEMBER placeholderSymbolSize CONSTANT)
    Q_PROPERTY(double placeholderButtonTop MEMBER placeholderButtonTop CONSTANT)
    Q_PROPERTY(double placeholderButtonHeight MEMBER placeholderButtonHeight CONSTANT)
    Q_PROPERTY(double rowInset MEMBER rowInset CONSTANT)
    Q_PROPERTY(double tableCellLeading MEMBER tableCellLeading CONSTANT)
    Q_PROPERTY(double tableHeaderHeight MEMBER tableHeaderHeight CONSTANT)
    Q_PROPERTY(double headerSortGap MEMBER headerSortGap CONSTANT)
    Q_PROPERTY(double headerChevronSize MEMBER headerChevronSize CONSTANT)
    Q_PROPERTY(double nameColumnMinWidth MEMBER nameColumnMinWidth CONSTANT)
    Q_PROPERTY(double sizeColumnWidth MEMBER sizeColumnWidth CONSTANT)
    Q_PROPERTY(double dateColumnWidth MEMBER dateColumnWidth CONSTANT)
    Q_PROPERTY(double tableRowHeight MEMBER tableRowHeight CONSTANT)
    Q_PROPERTY(double tableRowRadius MEMBER tableRowRadius CONSTANT)
    Q_PROPERTY(double tableIconSize MEMBER tableIconSize CONSTANT)
    Q_PROPERTY(double tableIconGap MEMBER tableIconGap CONSTANT)
    Q_PROPERTY(double tableNameTrailing MEMBER tableNameTrailing CONSTANT)
    Q_PROPERTY(double tableBarWidth MEMBER tableBarWidth CONSTANT)
    Q_PROPERTY(double tableBarHeight MEMBER tableBarHeight CONSTANT)
    Q_PROPERTY(double sizeTrailing MEMBER sizeTrailing CONSTANT)
    Q_PROPERTY(double lockSize MEMBER lockSize CONSTANT)
    Q_PROPERTY(double sizeSpinnerSize MEMBER sizeSpinnerSize CONSTANT)
    Q_PROPERTY(double largeRowHeight MEMBER largeRowHeight CONSTANT)
    Q_PROPERTY(double largeRowRadius MEMBER largeRowRadius CONSTANT)
    Q_PROPERTY(double largeIconSize MEMBER largeIconSize CONSTANT)
    Q_PROPERTY(double largeIconGap MEMBER largeIconGap CONSTANT)
    Q_PROPERTY(double largeBarGap MEMBER largeBarGap CONSTANT)
    Q_PROPERTY(double largeLineSpacing MEMBER largeLineSpacing CONSTANT)
    Q_PROPERTY(double largeLockGap MEMBER largeLockGap CONSTANT)
    Q_PROPERTY(double largeBarWidth MEMBER largeBarWidth CONSTANT)
    Q_PROPERTY(double largeBarHeight MEMBER largeBarHeight CONSTANT)
    Q_PROPERTY(double largeSizeWidth MEMBER largeSizeWidth CONSTANT)
    Q_PROPERTY(double pathBarHeight MEMBER pathBarHeight CONSTANT)
    Q_PROPERTY(double pathBarInset MEMBER pathBarInset CONSTANT)
    Q_PROPERTY(double crumbsStatusGap MEMBER crumbsStatusGap CONSTANT)
    Q_PROPERTY(double crumbSpacing MEMBER crumbSpacing CONSTANT)
    Q_PROPERTY(double crumbChevronWidth MEMBER crumbChevronWidth CONSTANT)
    Q_PROPERTY(double crumbChevronHeight MEMBER crumbChevronHeight CONSTANT)
    Q_PROPERTY(double crumbPadding MEMBER crumbPadding CONSTANT)
    Q_PROPERTY(double crumbHeight MEMBER crumbHeight CONSTANT)
    Q_PROPERTY(double crumbIconGap MEMBER crumbIconGap CONSTANT)
    Q_PROPERTY(double crumbIconSize MEMBER crumbIconSize CONSTANT)
    Q_PROPERTY(double statusSpacing MEMBER statusSpacing CONSTANT)
    Q_PROPERTY(double statusSpinnerSize MEMBER statusSpinnerSize CONSTANT)
    Q_PROPERTY(double summaryTextSize MEMBER summaryTextSize CONSTANT)
    Q_PROPERTY(double confirmWidth MEMBER confirmWidth CONSTANT)
    Q_PROPERTY(double confirmIconsHeight MEMBER confirmIconsHeight CONSTANT)
    Q_PROPERTY(double confirmIconOverlap MEMBER confirmIconOverlap CONSTANT)
    Q_PROPERTY(double confirmIconSize MEMBER confirmIconSize CONSTANT)
    Q_PROPERTY(double confirmIconRise MEMBER confirmIconRise CONSTANT)
    Q_PROPERTY(double confirmShadowMargin MEMBER confirmShadowMargin CONSTANT)
    Q_PROPERTY(double confirmShadowDrop MEMBER confirmShadowDrop CONSTANT)
    Q_PROPERTY(double confirmShadowBlur MEMBER confirmShadowBlur CONSTANT)
    Q_PROPERTY(double confirmTitleTop MEMBER confirmTitleTop CONSTANT)
    Q_PROPERTY(double confirmMessageTop MEMBER confirmMessageTop CONSTANT)
    Q_PROPERTY(double confirmMessageLineHeight MEMBER confirmMessageLineHeight CONSTANT)
    Q_PROPERTY(double confirmNoteTop MEMBER confirmNoteTop CONSTANT)
    Q_PROPERTY(double confirmNoteSpacing MEMBER confirmNoteSpacing CONSTANT)
    Q_PROPERTY(double confirmNoteSymbolSize MEMBER confirmNoteSymbolSize CONSTANT)
    Q_PROPERTY(double adminBoxTop MEMBER adminBoxTop CONSTANT)
    Q_PROPERTY(double adminBoxPadding MEMBER adminBoxPadding CONSTANT)
    Q_PROPERTY(double adminBoxRadius MEMBER adminBoxRadius CONSTANT)
    Q_PROPERTY(double adminLineSpacing MEMBER adminLineSpacing CONSTANT)
    Q_PROPERTY(double measuringTop MEMBER measuringTop CONSTANT)
    Q_PROPERTY(double confirmButtonsTop MEMBER confirmButtonsTop CONSTANT)

  public:
    using QObject::QObject;

    // The section.
    // The browser's room to the window's trailing and bottom edges.
    const double browserMargin = 12;
    const double placesWidth = 200;  // the places column
    const double placesGap = 12;     // between the places column and the browser card
    // The divider under the toolbar, from each side of the card.
    const double cardDividerInset = 16;
    // The selection bar 8 over the path bar (the browser's bottom margin and the bar's 30), less
    // the 26 it keeps under itself, so the crumbs stay in sight and in reach.
    const double selectionBarMargin = 12 + 30 + 8 - 26;
    const double noticeSpacing = 6;      // the selection bar's notice: between its symbol and text
    const double noticeSymbolSize = 13;  // the notice's key or lock

    // The places column.
    const double placesTop = 8;             // above the first group
    const double placesBottomRoom = 110;    // under the last row, to clear the selection bar
    const double placeSpacing = 2;          // between rows and groups
    const double groupTitleLeading = 12;    // a group's title from the column's leading edge
    const double groupTitleBelow = 4;       // under a group's title
    const double groupTitleTracking = 0.6;  // a group's title's letter spacing
    const double placeRowHeight = 32;       // the least height of a place's row
    // Above and below a volume's lines.
    const double placeVolumePadding = storage::volumeVerticalPadding;
    const double placeCornerRadius = 9;    // a place's highlight
    const double placeLeading = 10;        // a place's symbol from the row's leading edge
    const double placeSymbolGap = 9;       // between a place's symbol and its lines
    const double placeSymbolWidth = 20;    // a place's symbol
    const double placeSymbolHeight = 15;   // a place's symbol
    const double placeLineSpacing = 4;     // between the title, the capacity bar and the free space
    const double placeLockGap = 5;         // between a read-only volume's title and its lock
    const double placeLockSize = 8;        // a read-only volume's lock
    const double capacityBarHeight = 3;    // a volume's capacity bar
    const double freeLineTextSize = 10.5;  // a volume's free space
    const double ejectTrailing = 6;        // the eject button from the row's trailing edge
    const double ejectButtonSize = 24;     // the eject button
    const double ejectSymbolSize = 11;     // the eject symbol
    // The spinner while a volume ejects, centred where the button was.
    const double ejectSpinnerSize = 14;

    // The header and toolbar.
    const double toolbarTop = 24;         // above the folder's title
    const double titleLeading = 28;       // the folder's title from each side of the card
    const double titleTextSize = 26;      // the folder's title
    const double titleTracking = -0.5;    // the folder's title's letter spacing
    const double toolbarInset = 22;       // the toolbar from each side of the card
    const double toolbarButtonsTop = 10;  // between the title and the buttons
    const double toolbarBottom = 8;       // under the buttons
    // An icon button's square, and the height of the toolbar's controls.
    const double toolbarButtonSize = 30;
    const double toolbarSymbolSize = 14;  // an icon button's symbol
    const double toolbarSpacing = 2;      // between the toolbar's controls
    const double placesButtonExtra = 6;   // the places toggle's extra width
    const double viewPickerInset = 2;     // the view-mode picker's segments from its edge
    const double viewPickerRadius = 9;    // the view-mode picker
    const double viewSegmentWidth = 32;   // a view-mode segment
    const double viewSegmentHeight = 26;  // a view-mode segment, and the sort menu's label
    const double viewSegmentRadius = 7;   // the chosen view mode's highlight
    const double viewSymbolSize = 13;     // a view mode's symbol
    const double sortLeading = 6;         // the sort menu from the view-mode picker
    const double sortSpacing = 5;         // between the sort symbol and its title
    const double sortSymbolSize = 11;     // the sort symbol
    const double hiddenLeading = 12;      // the hidden-files switch from the control before it
    // The toolbar's tool tips open under their control, clear of the folder's title above.
    const double toolbarTipGap = 4;
    const double hiddenSpacing = 6;   // between the hidden-files switch and its label
    const double refreshLeading = 4;  // the Refresh button from the hidden-files label

    // The content.
    const double contentSpinnerSize = 16;       // the spinner while the first listing runs
    const double placeholderLift = 40;          // a placeholder centred this much above the middle
    const double placeholderWidth = 360;        // a placeholder's widest
    const double placeholderSpacing = 10;       // between a placeholder's lines
    const double placeholderSymbolSize = 28;    // a placeholder's symbol
    const double placeholderButtonTop = 6;      // above the access button
    const double placeholderButtonHeight = 30;  // the access button

    // The table.
    const double rowInset = 12;  // a row's highlight from each side of the card
    // The table's columns and headers from the card's leading edge.
    const double tableCellLeading = 24;
    const double tableHeaderHeight = 28;    // the column headers
    const double headerSortGap = 4;         // between a header's title and its sort chevron
    const double headerChevronSize = 8;     // a header's sort chevron
    const double nameColumnMinWidth = 160;  // the name column at its narrowest
    const double sizeColumnWidth = 130;     // the size column
    const double dateColumnWidth = 140;     // the date column
    const double tableRowHeight = 28;       // a table row
    const double tableRowRadius = 6;        // a table row's highlight
    // A selected row is lit in the section's accent, so it stands apart from a hovered one.
    const double selectedRowOpacity = 0.3;
    const double tableIconSize = 18;     // a table row's icon
    const double tableIconGap = 8;       // between a table row's icon, name and lock
    const double tableNameTrailing = 8;  // the room after a table row's name
    const double tableBarWidth = storage::tableBar.width;    // a table row's size bar
    const double tableBarHeight = storage::tableBar.height;  // a table row's size bar
    const double sizeTrailing = 10;     // a table row's size from the size column's trailing edge
    const double lockSize = 9;          // a protected row's lock
    const double sizeSpinnerSize = 12;  // the spinner of a folder being measured

    // The large rows.
    const double largeRowHeight = 56;   // a large row
    const double largeRowRadius = 8;    // a large row's highlight
    const double largeIconSize = 36;    // a large row's icon
    const double largeIconGap = 12;     // between a large row's icon and its lines
    const double largeBarGap = 12;      // between a large row's lines and its size bar
    const double largeLineSpacing = 3;  // between a large row's name and date
    const double largeLockGap = 6;      // between a large row's name and its lock
    const double largeBarWidth = storage::largeBar.width;    // a large row's size bar
    const double largeBarHeight = storage::largeBar.height;  // a large row's size bar
    const double largeSizeWidth = 96;                        // a large row's size figure

    // The path bar.
    const double pathBarHeight = 30;       // the path bar
    const double pathBarInset = 14;        // the crumbs and the summary from each side of the card
    const double crumbsStatusGap = 12;     // between the crumbs and the summary
    const double crumbSpacing = 3;         // between a crumb and a chevron
    const double crumbChevronWidth = 9;    // the chevron between crumbs
    const double crumbChevronHeight = 10;  // the chevron between crumbs
    const double crumbPadding = 3;         // a crumb's room on each side
    const double crumbHeight = 22;         // a crumb
    const double crumbIconGap = 4;         // between a crumb's icon and its title
    const double crumbIconSize = 14;       // a crumb's icon
    const double statusSpacing = 6;        // between the spinner and the summary
    const double statusSpinnerSize = 10;   // the spinner while listing or measuring
    const double summaryTextSize = 11.5;   // the folder's summary

    // The confirm panel.
    const double confirmWidth = 390;        // the panel's text and buttons
    const double confirmIconsHeight = 64;   // the fanned icons' row
    const double confirmIconOverlap = -16;  // the fanned icons' spacing: each over the one before
    const double confirmIconSize = 60;      // a fanned icon
    const double confirmIconRise = 12;      // a fanned icon comes in from this far below
    const double confirmShadowMargin = 20;  // room around an icon for its shadow
    const double confirmShadowDrop = 6;     // an icon's shadow below it
    const double confirmShadowBlur = 9;     // an icon's shadow's blur
    const double confirmTitleTop = 18;      // above the title
    const double confirmMessageTop = 8;     // above the message
    const double confirmMessageLineHeight = 18;  // the message's lines
    const double confirmNoteTop = 10;            // above the iCloud warning
    const double confirmNoteSpacing = 6;         // between a note's symbol and text
    const double confirmNoteSymbolSize = 12;     // a note's symbol, and the measuring spinner
    const double adminBoxTop = 12;               // above the administrator box
    const double adminBoxPadding = 10;           // inside the administrator box
    const double adminBoxRadius = 10;            // the administrator box
    const double adminLineSpacing = 4;           // between the administrator box's lines
    const double measuringTop = 8;               // above the measuring note
    const double confirmButtonsTop = 22;         // above the buttons
};

}  // namespace lumora::app
