#pragma once
// The junk screens' sizes and positions, in points, by name: the category column and its cards,
// the findings pane and its lines, the confirm sheet, the consent prompt and the waiting panel.
// The numbers C++ draws with too are constants here, so each has one home.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

// Sizes the presenters and painters use as well as the views.
namespace junk {
inline constexpr double categoryTileSize = 36;  // a category's gradient tile
inline constexpr double rowIconSize = 28;       // a findings line's icon box, and a lone icon in it
}  // namespace junk

class JunkMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double sheetWidth MEMBER sheetWidth CONSTANT)
    Q_PROPERTY(double sheetArtSize MEMBER sheetArtSize CONSTANT)
    Q_PROPERTY(double consentIconSize MEMBER consentIconSize CONSTANT)
    Q_PROPERTY(double sheetArtGap MEMBER sheetArtGap CONSTANT)
    Q_PROPERTY(double sheetTitleGap MEMBER sheetTitleGap CONSTANT)
    Q_PROPERTY(double confirmLineSpacing MEMBER confirmLineSpacing CONSTANT)
    Q_PROPERTY(double sheetNoteGap MEMBER sheetNoteGap CONSTANT)
    Q_PROPERTY(double bannerGap MEMBER bannerGap CONSTANT)
    Q_PROPERTY(double consentTitleGap MEMBER consentTitleGap CONSTANT)
    Q_PROPERTY(double consentNoteGap MEMBER consentNoteGap CONSTANT)
    Q_PROPERTY(double resultsInset MEMBER resultsInset CONSTANT)
    Q_PROPERTY(double columnGap MEMBER columnGap CONSTANT)
    Q_PROPERTY(double categoryColumnWidth MEMBER categoryColumnWidth CONSTANT)
    Q_PROPERTY(double categoryHeaderHeight MEMBER categoryHeaderHeight CONSTANT)
    Q_PROPERTY(double categoryHeaderInset MEMBER categoryHeaderInset CONSTANT)
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing CONSTANT)
    Q_PROPERTY(double cardListTop MEMBER cardListTop CONSTANT)
    Q_PROPERTY(double listBottomClearance MEMBER listBottomClearance CONSTANT)
    Q_PROPERTY(double appearOffset MEMBER appearOffset CONSTANT)
    Q_PROPERTY(double cardHeight MEMBER cardHeight CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double cardCheckX MEMBER cardCheckX CONSTANT)
    Q_PROPERTY(double cardBodyX MEMBER cardBodyX CONSTANT)
    Q_PROPERTY(double cardTrailing MEMBER cardTrailing CONSTANT)
    Q_PROPERTY(double categoryTileSize MEMBER categoryTileSize CONSTANT)
    Q_PROPERTY(double cardTextX MEMBER cardTextX CONSTANT)
    Q_PROPERTY(double cardSizeGap MEMBER cardSizeGap CONSTANT)
    Q_PROPERTY(double cardTextSpacing MEMBER cardTextSpacing CONSTANT)
    Q_PROPERTY(double paneRadius MEMBER paneRadius CONSTANT)
    Q_PROPERTY(double paneLeading MEMBER paneLeading CONSTANT)
    Q_PROPERTY(double paneTop MEMBER paneTop CONSTANT)
    Q_PROPERTY(double paneHeaderSpacing MEMBER paneHeaderSpacing CONSTANT)
    Q_PROPERTY(double paneTitleSize MEMBER paneTitleSize CONSTANT)
    Q_PROPERTY(double paneTitleTracking MEMBER paneTitleTracking CONSTANT)
    Q_PROPERTY(double blurbMaxWidth MEMBER blurbMaxWidth CONSTANT)
    Q_PROPERTY(double blurbLineHeight MEMBER blurbLineHeight CONSTANT)
    Q_PROPERTY(double toggleRowHeight MEMBER toggleRowHeight CONSTANT)
    Q_PROPERTY(double toggleTop MEMBER toggleTop CONSTANT)
    Q_PROPERTY(double toggleHeight MEMBER toggleHeight CONSTANT)
    Q_PROPERTY(double countsGap MEMBER countsGap CONSTANT)
    Q_PROPERTY(double emptyStateTop MEMBER emptyStateTop CONSTANT)
    Q_PROPERTY(double emptyStateSpacing MEMBER emptyStateSpacing CONSTANT)
    Q_PROPERTY(double emptyIconSize MEMBER emptyIconSize CONSTANT)
    Q_PROPERTY(double entryRowHeight MEMBER entryRowHeight CONSTANT)
    Q_PROPERTY(double entryLeading MEMBER entryLeading CONSTANT)
    Q_PROPERTY(double entrySpacing MEMBER entrySpacing CONSTANT)
    Q_PROPERTY(double rowIconSize MEMBER rowIconSize CONSTANT)
    Q_PROPERTY(double iconTextureSize MEMBER iconTextureSize CONSTANT)
    Q_PROPERTY(double entryIconGap MEMBER entryIconGap CONSTANT)
    Q_PROPERTY(double entryTextSpacing MEMBER entryTextSpacing CONSTANT)
    Q_PROPERTY(double lockIconSize MEMBER lockIconSize CONSTANT)
    Q_PROPERTY(double expandGap MEMBER expandGap CONSTANT)
    Q_PROPERTY(double expandHeight MEMBER expandHeight CONSTANT)
    Q_PROPERTY(double expandSpacing MEMBER expandSpacing CONSTANT)
    Q_PROPERTY(double expandPadding MEMBER expandPadding CONSTANT)
    Q_PROPERTY(double chevronSize MEMBER chevronSize CONSTANT)
    Q_PROPERTY(double sizeColumnWidth MEMBER sizeColumnWidth CONSTANT)
    Q_PROPERTY(double waitingTop MEMBER waitingTop CONSTANT)
    Q_PROPERTY(double waitingBottom MEMBER waitingBottom CONSTANT)
    Q_PROPERTY(double waitingLeading MEMBER waitingLeading CONSTANT)
    Q_PROPERTY(double waitingRadius MEMBER waitingRadius CONSTANT)
    Q_PROPERTY(double waitingWindowMargin MEMBER waitingWindowMargin CONSTANT)
    Q_PROPERTY(double shadowMargin MEMBER shadowMargin CONSTANT)
    Q_PROPERTY(double shadowBlur MEMBER shadowBlur CONSTANT)
    Q_PROPERTY(double shadowDrop MEMBER shadowDrop CONSTANT)
    Q_PROPERTY(double waitingTitleGap MEMBER waitingTitleGap CONSTANT)
    Q_PROPERTY(double waitingListGap MEMBER waitingListGap CONSTANT)
    Q_PROPERTY(double waitingRowSpacing MEMBER waitingRowSpacing CONSTANT)
    Q_PROPERTY(double waitingRowHeight MEMBER waitingRowHeight CONSTANT)
    Q_PROPERTY(double waitingIconSize MEMBER waitingIconSize CONSTANT)
    Q_PROPERTY(double waitingNameX MEMBER waitingNameX CONSTANT)
    Q_PROPERTY(double waitingNameSpacing MEMBER waitingNameSpacing CONSTANT)
    Q_PROPERTY(double waitingTrailingSpacing MEMBER waitingTrailingSpacing CONSTANT)
    Q_PROPERTY(double spinnerSize MEMBER spinnerSize CONSTANT)
    Q_PROPERTY(double waitingNoteGap MEMBER waitingNoteGap CONSTANT)
    Q_PROPERTY(double waitingButtonsGap MEMBER waitingButtonsGap CONSTANT)
    Q_PROPERTY(double waitingButtonGap MEMBER waitingButtonGap CONSTANT)
    Q_PROPERTY(double buttonMinHeight MEMBER buttonMinHeight CONSTANT)
    Q_PROPERTY(double buttonTextInset MEMBER buttonTextInset CONSTANT)
    Q_PROPERTY(double buttonRadius MEMBER buttonRadius CONSTANT)

  public:
    using QObject::QObject;

    const double sheetWidth = 390;   // the confirm sheet, the consent prompt and the waiting panel
    const double sheetArtSize = 72;  // the washer above the confirm sheet's title
    const double consentIconSize = 40;    // the lock above the consent prompt's title
    const double sheetArtGap = 14;        // between a sheet's art and its title
    const double sheetTitleGap = 14;      // between the confirm sheet's title and its lines
    const double confirmLineSpacing = 6;  // between the confirm sheet's category lines
    const double sheetNoteGap = 12;       // above the confirm sheet's removal note
    const double bannerGap = 12;          // above the missing-helper banner
    const double consentTitleGap = 10;    // between the consent prompt's title and its text
    const double consentNoteGap = 8;      // between the consent prompt's text and the note under it
    const double resultsInset = 12;       // the results' right and bottom margins
    const double columnGap = 12;          // between the category column and the pane
    const double categoryColumnWidth = 300;  // the category column and its cards
    const double categoryHeaderHeight = 32;  // the column's tick-all line
    const double categoryHeaderInset = 14;   // the tick-all line's texts from the column's edges
    const double cardSpacing = 2;            // between category cards
    const double cardListTop = 4;            // above the first category card
    const double listBottomClearance =
        110;                         // under a list's last row: room for the floating action bar
    const double appearOffset = 8;   // how far a row rises as it comes in
    const double cardHeight = 60;    // a category card
    const double cardRadius = 14;    // a category card's corners
    const double cardCheckX = 6;     // a card's tick from its left edge
    const double cardBodyX = 42;     // a card's tile and texts from its left edge
    const double cardTrailing = 12;  // a card's size from its right edge
    const double categoryTileSize = junk::categoryTileSize;  // a card's category tile
    const double cardTextX = 48;            // a card's texts from its tile's left edge
    const double cardSizeGap = 4;           // between a card's texts and its size
    const double cardTextSpacing = 2;       // between a card's title and subtitle
    const double paneRadius = 20;           // the right pane's corners
    const double paneLeading = 28;          // the pane's contents from its left and right edges
    const double paneTop = 26;              // the pane's header from its top edge
    const double paneHeaderSpacing = 8;     // between the lines of the pane's header
    const double paneTitleSize = 26;        // the pane's title, above the type ramp
    const double paneTitleTracking = -0.5;  // the pane title's letter spacing
    const double blurbMaxWidth = 470;       // the category's explanation at its widest
    const double blurbLineHeight = 19;      // a line of the category's explanation
    const double toggleRowHeight = 42;      // the pane's tick-all line
    const double toggleTop = 10;            // the tick-all control's band from the top of its line
    const double toggleHeight = 32;         // the band the tick-all control stands in the middle of
    const double countsGap = 10;            // between the tick-all control and the counts
    const double emptyStateTop = 64;        // the empty search result below the header
    const double emptyStateSpacing = 12;    // between the empty search result's icon and text
    const double emptyIconSize = 28;        // the empty search result's icon
    const double entryRowHeight = 52;       // a line of the findings list
    const double entryLeading = 6;          // before a line's tick, with its depth's inset added
    const double entrySpacing = 8;          // between a line's parts, its texts and its pills
    const double rowIconSize = junk::rowIconSize;  // a line's icon box
    const double iconTextureSize = 64;             // the pixels an application icon is drawn from
    const double entryIconGap = 4;                 // more room after a line's icon
    const double entryTextSpacing = 2;             // between a line's title and caption
    const double lockIconSize = 11;                // the helper lock beside a line's pills
    const double expandGap =
        10;  // between the expand button and the size, and the texts and the button
    const double expandHeight = 28;  // the expand button
    const double expandSpacing = 4;  // between the expand button's title and chevron
    const double expandPadding = 8;  // the expand button's contents from its left and right edges
    const double chevronSize = 10;   // the expand button's chevron
    const double sizeColumnWidth = 84;    // a line's size, right-aligned
    const double waitingTop = 26;         // the waiting panel's contents from its top edge
    const double waitingBottom = 22;      // the waiting panel's contents from its bottom edge
    const double waitingLeading = 28;     // the waiting panel's contents from its sides
    const double waitingRadius = 22;      // the waiting panel's corners
    const double shadowMargin = 80;       // room around the waiting panel for its shadow
    const double shadowBlur = 40;         // the waiting panel's shadow blur
    const double shadowDrop = 30;         // the waiting panel's shadow offset down
    const double waitingTitleGap = 6;     // between the waiting panel's title and text
    const double waitingListGap = 16;     // above the waiting applications
    const double waitingRowSpacing = 8;   // between waiting applications
    const double waitingRowHeight = 34;   // a waiting application's line
    const double waitingIconSize = 28;    // a waiting application's icon
    const double waitingNameX = 38;       // a waiting application's name from the line's left edge
    const double waitingNameSpacing = 1;  // between a waiting application's name and status
    const double waitingTrailingSpacing = 10;  // between the spinner and the size
    const double spinnerSize = 16;             // the spinner of an application being closed
    const double waitingNoteGap = 14;          // above the waiting panel's note
    const double waitingButtonsGap = 20;       // above the waiting panel's buttons
    const double waitingButtonGap = 10;        // between the waiting panel's two buttons
    const double buttonMinHeight = 40;         // a waiting panel button at its lowest
    const double buttonTextInset = 16;  // a button's label from its edges, both sides together
    const double buttonRadius = 12;     // a waiting panel button's corners
    // The least room between the waiting panel and the window's top and bottom edges: past it
    // the applications scroll.
    const double waitingWindowMargin = 20;
};

}  // namespace lumora::app
