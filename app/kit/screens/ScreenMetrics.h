#pragma once
// Sizes of the shared screens (intro, progress, done, the confirm buttons and the failure list),
// in points, by name. The done screen's row width and card gap are DoneStyle's, beside the card
// width computed from them.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class ScreenMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double titleTracking MEMBER titleTracking CONSTANT)
    Q_PROPERTY(double appearOffset MEMBER appearOffset CONSTANT)
    Q_PROPERTY(double introLeading MEMBER introLeading CONSTANT)
    Q_PROPERTY(double introTrailing MEMBER introTrailing CONSTANT)
    Q_PROPERTY(double introBottom MEMBER introBottom CONSTANT)
    Q_PROPERTY(double introTop MEMBER introTop CONSTANT)
    Q_PROPERTY(double introColumnWidth MEMBER introColumnWidth CONSTANT)
    Q_PROPERTY(double introTitleGap MEMBER introTitleGap CONSTANT)
    Q_PROPERTY(double introLineExtra MEMBER introLineExtra CONSTANT)
    Q_PROPERTY(double introFeaturesGap MEMBER introFeaturesGap CONSTANT)
    Q_PROPERTY(double featureSpacing MEMBER featureSpacing CONSTANT)
    Q_PROPERTY(double featureIconGap MEMBER featureIconGap CONSTANT)
    Q_PROPERTY(double featureTileSize MEMBER featureTileSize CONSTANT)
    Q_PROPERTY(double featureTileRadius MEMBER featureTileRadius CONSTANT)
    Q_PROPERTY(double featureSymbolSize MEMBER featureSymbolSize CONSTANT)
    Q_PROPERTY(double featureTextGap MEMBER featureTextGap CONSTANT)
    Q_PROPERTY(double featureLineExtra MEMBER featureLineExtra CONSTANT)
    Q_PROPERTY(double introButtonGap MEMBER introButtonGap CONSTANT)
    Q_PROPERTY(double introButtonHeight MEMBER introButtonHeight CONSTANT)
    Q_PROPERTY(double introArtGap MEMBER introArtGap CONSTANT)
    Q_PROPERTY(double introArtSize MEMBER introArtSize CONSTANT)
    Q_PROPERTY(double introArtLeast MEMBER introArtLeast CONSTANT)
    Q_PROPERTY(double sectionArtSize MEMBER sectionArtSize CONSTANT)
    Q_PROPERTY(double progressTop MEMBER progressTop CONSTANT)
    Q_PROPERTY(double ringSize MEMBER ringSize CONSTANT)
    Q_PROPERTY(double ringTrackInset MEMBER ringTrackInset CONSTANT)
    Q_PROPERTY(double ringLineWidth MEMBER ringLineWidth CONSTANT)
    Q_PROPERTY(double ringArcInset MEMBER ringArcInset CONSTANT)
    Q_PROPERTY(double ringGlowRadius MEMBER ringGlowRadius CONSTANT)
    Q_PROPERTY(double ringDashLength MEMBER ringDashLength CONSTANT)
    Q_PROPERTY(double progressArtSize MEMBER progressArtSize CONSTANT)
    Q_PROPERTY(double progressTitleGap MEMBER progressTitleGap CONSTANT)
    Q_PROPERTY(double progressAmountGap MEMBER progressAmountGap CONSTANT)
    Q_PROPERTY(double amountSize MEMBER amountSize CONSTANT)
    Q_PROPERTY(double amountTracking MEMBER amountTracking CONSTANT)
    Q_PROPERTY(double progressPathGap MEMBER progressPathGap CONSTANT)
    Q_PROPERTY(double progressPathWidth MEMBER progressPathWidth CONSTANT)
    Q_PROPERTY(double progressStepsGap MEMBER progressStepsGap CONSTANT)
    Q_PROPERTY(double stepGridWidth MEMBER stepGridWidth CONSTANT)
    Q_PROPERTY(double stepColumnGap MEMBER stepColumnGap CONSTANT)
    Q_PROPERTY(double stepRowGap MEMBER stepRowGap CONSTANT)
    Q_PROPERTY(double stepWidth MEMBER stepWidth CONSTANT)
    Q_PROPERTY(double stepHeight MEMBER stepHeight CONSTANT)
    Q_PROPERTY(double stepMarkSize MEMBER stepMarkSize CONSTANT)
    Q_PROPERTY(double stepDotSize MEMBER stepDotSize CONSTANT)
    Q_PROPERTY(double stepSpinnerInset MEMBER stepSpinnerInset CONSTANT)
    Q_PROPERTY(double stepCheckSize MEMBER stepCheckSize CONSTANT)
    Q_PROPERTY(double stepTextGap MEMBER stepTextGap CONSTANT)
    Q_PROPERTY(double progressStopGap MEMBER progressStopGap CONSTANT)
    Q_PROPERTY(double stopButtonHeight MEMBER stopButtonHeight CONSTANT)
    Q_PROPERTY(double doneBottom MEMBER doneBottom CONSTANT)
    Q_PROPERTY(double doneArtSize MEMBER doneArtSize CONSTANT)
    Q_PROPERTY(double doneTitleGap MEMBER doneTitleGap CONSTANT)
    Q_PROPERTY(double doneFreedGap MEMBER doneFreedGap CONSTANT)
    Q_PROPERTY(double freedSize MEMBER freedSize CONSTANT)
    Q_PROPERTY(double doneCardsGap MEMBER doneCardsGap CONSTANT)
    Q_PROPERTY(double statCardRadius MEMBER statCardRadius CONSTANT)
    Q_PROPERTY(double statCardPaddingH MEMBER statCardPaddingH CONSTANT)
    Q_PROPERTY(double statCardPaddingV MEMBER statCardPaddingV CONSTANT)
    Q_PROPERTY(double statLineGap MEMBER statLineGap CONSTANT)
    Q_PROPERTY(double doneNoteGap MEMBER doneNoteGap CONSTANT)
    Q_PROPERTY(double doneIconGap MEMBER doneIconGap CONSTANT)
    Q_PROPERTY(double noteIconSize MEMBER noteIconSize CONSTANT)
    Q_PROPERTY(double chevronSize MEMBER chevronSize CONSTANT)
    Q_PROPERTY(double doneFinishGap MEMBER doneFinishGap CONSTANT)
    Q_PROPERTY(double finishButtonHeight MEMBER finishButtonHeight CONSTANT)
    Q_PROPERTY(double confirmWidth MEMBER confirmWidth CONSTANT)
    Q_PROPERTY(double confirmTop MEMBER confirmTop CONSTANT)
    Q_PROPERTY(double confirmButtonHeight MEMBER confirmButtonHeight CONSTANT)
    Q_PROPERTY(double confirmButtonGap MEMBER confirmButtonGap CONSTANT)
    Q_PROPERTY(double confirmButtonRadius MEMBER confirmButtonRadius CONSTANT)
    Q_PROPERTY(double failurePadding MEMBER failurePadding CONSTANT)
    Q_PROPERTY(double failureRadius MEMBER failureRadius CONSTANT)
    Q_PROPERTY(double failureLineGap MEMBER failureLineGap CONSTANT)
    Q_PROPERTY(double failureNameGap MEMBER failureNameGap CONSTANT)
    Q_PROPERTY(double confirmCardWidth MEMBER confirmCardWidth CONSTANT)
    Q_PROPERTY(double confirmCardInset MEMBER confirmCardInset CONSTANT)
    Q_PROPERTY(double confirmCardBottom MEMBER confirmCardBottom CONSTANT)
    Q_PROPERTY(double confirmCardRadius MEMBER confirmCardRadius CONSTANT)
    Q_PROPERTY(double confirmCardRise MEMBER confirmCardRise CONSTANT)
    Q_PROPERTY(double confirmShadowMargin MEMBER confirmShadowMargin CONSTANT)
    Q_PROPERTY(double confirmShadowBlur MEMBER confirmShadowBlur CONSTANT)
    Q_PROPERTY(double confirmShadowDrop MEMBER confirmShadowDrop CONSTANT)

  public:
    using QObject::QObject;

    const double titleSize = 34;        // the intro's and done screen's large title
    const double titleTracking = -0.7;  // its letter spacing
    const double appearOffset = 8;      // how far a row slides as it comes in

    const double introLeading = 44;  // the intro's margins in the content area
    const double introTrailing = 36;
    const double introBottom = 24;
    const double introTop = 24;           // the least room above the column
    const double introColumnWidth = 404;  // the text column
    const double introTitleGap = 14;      // title to explanation
    const double introLineExtra = 4;      // the explanation's added line height
    const double introFeaturesGap = 32;   // explanation to the features
    const double featureSpacing = 22;     // between features
    const double featureIconGap = 16;     // the tile to the feature's text
    const double featureTileSize = 40;
    const double featureTileRadius = 12;
    const double featureSymbolSize = 17;
    const double featureTextGap = 4;    // title to text
    const double featureLineExtra = 2;  // the feature text's added line height
    const double introButtonGap = 36;   // the features to the start button
    const double introButtonHeight = 52;
    const double introArtGap = 16;  // the text column to the art's area
    const double introArtSize = 300;
    const double introArtLeast = 120;   // less room than this leaves the art out
    const double sectionArtSize = 240;  // a section picture where its user gives no size

    const double progressTop = 12;  // above the ring
    const double ringSize = 240;
    const double ringTrackInset = 2;  // the faint track inside the ring's frame
    const double ringLineWidth = 4;
    const double ringArcInset = 20;  // the progress arc, and the dashed ring inside it
    const double ringGlowRadius = 6;
    const double ringDashLength = 4;
    const double progressArtSize = 170;
    const double progressTitleGap = 22;  // the ring to the title line
    const double progressAmountGap = 2;  // the title line to the amount
    const double amountSize = 44;        // the amount's text size
    const double amountTracking = -0.9;
    const double progressPathGap = 4;      // the amount to the path
    const double progressPathWidth = 520;  // the path's widest
    const double progressStepsGap = 28;    // the path to the steps
    const double stepGridWidth = 560;      // two step columns and their gap
    const double stepColumnGap = 40;
    const double stepRowGap = 8;
    const double stepWidth = 260;
    const double stepHeight = 24;
    const double stepMarkSize = 16;  // the status mark's frame
    const double stepDotSize = 5;    // the waiting dot
    const double stepSpinnerInset = 1;
    const double stepCheckSize = 11;
    const double stepTextGap = 10;      // the mark to the title, the title to the size
    const double progressStopGap = 28;  // the steps to the stop button
    const double stopButtonHeight = 36;

    const double doneBottom = 56;  // kept free under the done screen's column
    const double doneArtSize = 200;
    const double doneTitleGap = 24;  // the art to the title
    const double doneFreedGap = 10;  // the title to the freed line
    const double freedSize = 16;     // the freed line's text size
    const double doneCardsGap = 32;  // the freed line to the stat cards
    const double statCardRadius = 16;
    const double statCardPaddingH = 18;
    const double statCardPaddingV = 16;
    const double statLineGap = 4;   // value to label
    const double doneNoteGap = 16;  // above the note and above the failures
    const double doneIconGap = 6;   // an icon to its text; the failures' toggle to its list
    const double noteIconSize = 13;
    const double chevronSize = 10;
    const double doneFinishGap = 32;  // the last block to the finish button
    const double finishButtonHeight = 44;

    const double confirmWidth = 390;        // the confirm buttons' natural width
    const double confirmTop = 24;           // above the buttons
    const double confirmButtonHeight = 40;  // the least height of a button
    const double confirmButtonGap = 10;
    const double confirmButtonRadius = 12;

    const double failurePadding = 12;  // the failure list's inset and corner radius
    const double failureRadius = 12;
    const double failureLineGap = 4;
    const double failureNameGap = 8;      // the name to the reason
    const double confirmCardWidth = 446;  // the confirmation card
    const double confirmCardInset = 28;   // the panel from the card's top and sides
    const double confirmCardBottom = 22;  // the panel to the card's bottom
    const double confirmCardRadius = 22;
    const double confirmCardRise = 14;      // how far below its place the card comes up from
    const double confirmShadowMargin = 80;  // room around the card for its shadow
    const double confirmShadowBlur = 40;
    const double confirmShadowDrop = 30;
};

}  // namespace lumora::app
