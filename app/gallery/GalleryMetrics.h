/*
 * Holds the gallery's layout numbers as constant members of one QObject and publishes each of them
 * to QML as a read-only property. No code runs here beyond the member initialisers: main creates
 * one instance, registers it as the singleton GalleryMetrics in the Lumora.Gallery module before
 * loading a page, and bindings in QML then read values by property name. The instance must live
 * longer than the engine, since the registration hands over a pointer to it. Several values depend
 * on each other by plain arithmetic, so a change to one often calls for a change to its partners.
 */
#pragma once
// The gallery's own layout, in points, by name: its pages, the frames its samples stand in and
// the sample content. The samples themselves take the kit's sizes.
#include <QObject>

namespace lumora::gallery {

// Each metric exists twice, as a const member with its value and as a Q_PROPERTY line that names
// the member. A member without its property compiles but stays invisible to QML, and a property
// whose member is gone fails to build. CONSTANT tells bindings that the value will not change
// during the life of the object, which is why there is no notify signal; the members are const to
// keep that promise. A metric that had to change at run time would need a setter and a signal
// instead.
class GalleryMetrics : public QObject {
    Q_OBJECT
    Q_PROPERTY(double pageWidth MEMBER pageWidth CONSTANT)
    Q_PROPERTY(double pageHeight MEMBER pageHeight CONSTANT)
    Q_PROPERTY(double pageMargin MEMBER pageMargin CONSTANT)
    Q_PROPERTY(double groupSpacing MEMBER groupSpacing CONSTANT)
    Q_PROPERTY(double swatchSpacing MEMBER swatchSpacing CONSTANT)
    Q_PROPERTY(double swatchCaptionGap MEMBER swatchCaptionGap CONSTANT)
    Q_PROPERTY(double swatchWidth MEMBER swatchWidth CONSTANT)
    Q_PROPERTY(double swatchHeight MEMBER swatchHeight CONSTANT)
    Q_PROPERTY(double swatchInset MEMBER swatchInset CONSTANT)
    Q_PROPERTY(double swatchTileSize MEMBER swatchTileSize CONSTANT)
    Q_PROPERTY(double swatchDotTop MEMBER swatchDotTop CONSTANT)
    Q_PROPERTY(double swatchDotSize MEMBER swatchDotSize CONSTANT)
    Q_PROPERTY(double buttonsSpacing MEMBER buttonsSpacing CONSTANT)
    Q_PROPERTY(double buttonsTop MEMBER buttonsTop CONSTANT)
    Q_PROPERTY(double sampleCaptionGap MEMBER sampleCaptionGap CONSTANT)
    Q_PROPERTY(double secondarySampleHeight MEMBER secondarySampleHeight CONSTANT)
    Q_PROPERTY(double cardsSpacing MEMBER cardsSpacing CONSTANT)
    Q_PROPERTY(double sampleCardRadius MEMBER sampleCardRadius CONSTANT)
    Q_PROPERTY(double sampleCardWidth MEMBER sampleCardWidth CONSTANT)
    Q_PROPERTY(double sampleCardHeight MEMBER sampleCardHeight CONSTANT)
    Q_PROPERTY(double sampleCardLeading MEMBER sampleCardLeading CONSTANT)
    Q_PROPERTY(double sampleCardTop MEMBER sampleCardTop CONSTANT)
    Q_PROPERTY(double sampleCardLineGap MEMBER sampleCardLineGap CONSTANT)
    Q_PROPERTY(double sampleListWidth MEMBER sampleListWidth CONSTANT)
    Q_PROPERTY(double sampleListInset MEMBER sampleListInset CONSTANT)
    Q_PROPERTY(double sampleRowHeight MEMBER sampleRowHeight CONSTANT)
    Q_PROPERTY(double sampleRowLeading MEMBER sampleRowLeading CONSTANT)
    Q_PROPERTY(double sampleRowTop MEMBER sampleRowTop CONSTANT)
    Q_PROPERTY(double pillsSpacing MEMBER pillsSpacing CONSTANT)
    Q_PROPERTY(double checksSpacing MEMBER checksSpacing CONSTANT)
    Q_PROPERTY(double checkRowSpacing MEMBER checkRowSpacing CONSTANT)
    Q_PROPERTY(double pickerSampleWidth MEMBER pickerSampleWidth CONSTANT)
    Q_PROPERTY(double bannerSampleWidth MEMBER bannerSampleWidth CONSTANT)
    Q_PROPERTY(double waterSpacing MEMBER waterSpacing CONSTANT)
    Q_PROPERTY(double waterCaptionGap MEMBER waterCaptionGap CONSTANT)
    Q_PROPERTY(double waterWidth MEMBER waterWidth CONSTANT)
    Q_PROPERTY(double waterHeight MEMBER waterHeight CONSTANT)
    Q_PROPERTY(double waterRadius MEMBER waterRadius CONSTANT)
    Q_PROPERTY(double waterRestLevel MEMBER waterRestLevel CONSTANT)
    Q_PROPERTY(double logoX MEMBER logoX CONSTANT)
    Q_PROPERTY(double logoY MEMBER logoY CONSTANT)
    Q_PROPERTY(double logoWidth MEMBER logoWidth CONSTANT)
    Q_PROPERTY(double logoHeight MEMBER logoHeight CONSTANT)
    Q_PROPERTY(double floaterRadius MEMBER floaterRadius CONSTANT)
    Q_PROPERTY(double badgeX MEMBER badgeX CONSTANT)
    Q_PROPERTY(double badgeY MEMBER badgeY CONSTANT)
    Q_PROPERTY(double badgeWidth MEMBER badgeWidth CONSTANT)
    Q_PROPERTY(double badgeHeight MEMBER badgeHeight CONSTANT)
    Q_PROPERTY(double screensWidth MEMBER screensWidth CONSTANT)
    Q_PROPERTY(double screensHeight MEMBER screensHeight CONSTANT)
    Q_PROPERTY(double frameWidth MEMBER frameWidth CONSTANT)
    Q_PROPERTY(double frameHeight MEMBER frameHeight CONSTANT)
    Q_PROPERTY(double frameCaptionLeading MEMBER frameCaptionLeading CONSTANT)
    Q_PROPERTY(double frameCaptionBottom MEMBER frameCaptionBottom CONSTANT)
    Q_PROPERTY(double screensInset MEMBER screensInset CONSTANT)
    Q_PROPERTY(double screensSpacing MEMBER screensSpacing CONSTANT)
    Q_PROPERTY(double progressFrameTop MEMBER progressFrameTop CONSTANT)
    Q_PROPERTY(double doneFrameHeight MEMBER doneFrameHeight CONSTANT)
    Q_PROPERTY(double doneFrameOverhang MEMBER doneFrameOverhang CONSTANT)
    Q_PROPERTY(double confirmFrameHeight MEMBER confirmFrameHeight CONSTANT)
    Q_PROPERTY(double confirmCardInset MEMBER confirmCardInset CONSTANT)
    Q_PROPERTY(double confirmCardTitleLeading MEMBER confirmCardTitleLeading CONSTANT)
    Q_PROPERTY(double confirmCardTitleTop MEMBER confirmCardTitleTop CONSTANT)
    Q_PROPERTY(double confirmSpacing MEMBER confirmSpacing CONSTANT)
    Q_PROPERTY(double actionFrameHeight MEMBER actionFrameHeight CONSTANT)
    Q_PROPERTY(double actionBarsLeading MEMBER actionBarsLeading CONSTANT)
    Q_PROPERTY(double actionBarsTop MEMBER actionBarsTop CONSTANT)
    Q_PROPERTY(double actionBarsSpacing MEMBER actionBarsSpacing CONSTANT)
    Q_PROPERTY(double artSpacing MEMBER artSpacing CONSTANT)
    Q_PROPERTY(double artRowSpacing MEMBER artRowSpacing CONSTANT)
    Q_PROPERTY(double artPairGap MEMBER artPairGap CONSTANT)
    Q_PROPERTY(double artSize MEMBER artSize CONSTANT)
    Q_PROPERTY(double iconsSpacing MEMBER iconsSpacing CONSTANT)
    Q_PROPERTY(double iconSize MEMBER iconSize CONSTANT)
    Q_PROPERTY(double tallIconWidth MEMBER tallIconWidth CONSTANT)

  public:
    using QObject::QObject;

    // With pageMargin taken off both sides, 1600 by 1120 leaves 1544 by 1064 points for the
    // groups, which is the room to check when a sample grows.
    const double pageWidth = 1600;  // the controls page
    const double pageHeight = 1120;
    const double pageMargin = 28;
    const double groupSpacing = 18;  // between a heading and its group, and between groups
    const double swatchSpacing = 12;
    const double swatchCaptionGap = 6;
    // Nine swatches with eight gaps of swatchSpacing take 9 * 156 + 8 * 12 = 1500 points, which
    // fits the 1544 between the page margins; a tenth would need 1668.
    const double swatchWidth = 156;  // a section's background swatch
    const double swatchHeight = 104;
    const double swatchInset = 12;
    const double swatchTileSize = 36;
    // Together with the 28 of swatchDotSize this reaches 90, which stays inside the 104 of
    // swatchHeight with 14 to spare. Keep the sum below the height when either number changes.
    const double swatchDotTop = 62;
    const double swatchDotSize = 28;  // the accent dot
    const double buttonsSpacing = 22;
    const double buttonsTop = 6;
    const double sampleCaptionGap = 8;  // a sample to its caption
    const double secondarySampleHeight = 36;
    const double cardsSpacing = 16;
    const double sampleCardRadius = 16;
    const double sampleCardWidth = 250;
    // One height serves two cards, so a change made for one of them also resizes the other.
    const double sampleCardHeight = 96;  // the card and the list card
    const double sampleCardLeading = 16;
    const double sampleCardTop = 14;
    const double sampleCardLineGap = 4;
    const double sampleListWidth = 360;
    // Taken off both sides, 8 leaves 344 of the 360 points of sampleListWidth for a row.
    const double sampleListInset = 8;
    // Two rows take 76 of the 96 points of sampleCardHeight, while three would need 114, so a
    // longer list needs a taller card.
    const double sampleRowHeight = 38;
    const double sampleRowLeading = 12;
    const double sampleRowTop = 10;
    const double pillsSpacing = 10;
    const double checksSpacing = 26;
    const double checkRowSpacing = 6;
    const double pickerSampleWidth = 340;
    const double bannerSampleWidth = 720;
    const double waterSpacing = 24;
    const double waterCaptionGap = 10;
    const double waterWidth = 150;  // the sidebar water samples
    const double waterHeight = 640;
    const double waterRadius = 14;
    // Must stay between 0 and waterHeight: 380 of 640 splits the sample into parts of 380 and 260.
    // It does not follow waterHeight, so a new height needs a new level here.
    const double waterRestLevel = 380;
    // Centres the logo across the water: 15 + 120 + 15 is the 150 of waterWidth. Changing
    // logoWidth or waterWidth alone puts it off centre.
    const double logoX = 15;  // the floating logo
    const double logoY = 20;
    const double logoWidth = 120;
    const double logoHeight = 36;
    // Half of badgeHeight, the largest corner radius that a shape 22 points high can take, so its
    // short ends become full half circles.
    const double floaterRadius = 11;
    // The badge ends at 78 + 58 = 136, which leaves 14 of the 150 points of waterWidth, and its
    // bottom at 560 + 22 = 582 stays above the 640 of waterHeight.
    const double badgeX = 78;  // the floating badge
    const double badgeY = 560;
    const double badgeWidth = 58;
    const double badgeHeight = 22;
    // Exactly two frames side by side, with the gap between them and the inset at both ends: 14 +
    // 900 + 12 + 900 + 14 = 1840. Recompute it when frameWidth, screensInset or screensSpacing
    // changes.
    const double screensWidth = 1840;  // the screens page
    const double screensHeight = 1540;
    const double frameWidth = 900;  // a screen's frame
    const double frameHeight = 720;
    const double frameCaptionLeading = 12;
    // In a frame of 720 the caption's top is therefore at 698, and in the taller one of
    // doneFrameHeight at 768.
    const double frameCaptionBottom = 22;  // the caption's top above the frame's bottom
    const double screensInset = 14;
    const double screensSpacing = 12;
    const double progressFrameTop = 30;  // the progress screen below the frame's top
    // Equals the confirmation and action frames stacked with one gap, 540 + 12 + 238 = 790, so the
    // two columns end level. Change any of these heights together with the others.
    const double doneFrameHeight = 790;
    const double doneFrameOverhang = 30;  // the done screen past the frame's bottom
    const double confirmFrameHeight = 540;
    const double confirmCardInset = 24;  // the list card behind the confirmation
    const double confirmCardTitleLeading = 20;
    const double confirmCardTitleTop = 18;
    const double confirmSpacing = 8;
    const double actionFrameHeight = 238;
    const double actionBarsLeading = 40;
    const double actionBarsTop = 20;
    const double actionBarsSpacing = 4;
    const double artSpacing = 10;  // the art section
    const double artRowSpacing = 14;
    const double artPairGap = 4;  // the still and the busy art
    // A still and busy pair is 140 + 4 + 140 = 284 points wide.
    const double artSize = 140;
    const double iconsSpacing = 12;
    const double iconSize = 64;
    const double tallIconWidth = 48;
};

}  // namespace lumora::gallery
