#pragma once
// The first-run screen's sizes and positions, in points, by name: the column of texts, step cards
// and buttons, and the art beside it.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class OnboardingMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double leading MEMBER leading CONSTANT)
    Q_PROPERTY(double trailing MEMBER trailing CONSTANT)
    Q_PROPERTY(double columnWidth MEMBER columnWidth CONSTANT)
    Q_PROPERTY(double appearOffset MEMBER appearOffset CONSTANT)
    Q_PROPERTY(double brandSpacing MEMBER brandSpacing CONSTANT)
    Q_PROPERTY(double brandIconSize MEMBER brandIconSize CONSTANT)
    Q_PROPERTY(double blockGap MEMBER blockGap CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double titleTracking MEMBER titleTracking CONSTANT)
    Q_PROPERTY(double leadGap MEMBER leadGap CONSTANT)
    Q_PROPERTY(double leadLineExtra MEMBER leadLineExtra CONSTANT)
    Q_PROPERTY(double stepSpacing MEMBER stepSpacing CONSTANT)
    Q_PROPERTY(double buttonSpacing MEMBER buttonSpacing CONSTANT)
    Q_PROPERTY(double buttonHeight MEMBER buttonHeight CONSTANT)
    Q_PROPERTY(double laterPadding MEMBER laterPadding CONSTANT)
    Q_PROPERTY(double hintGap MEMBER hintGap CONSTANT)
    Q_PROPERTY(double artGap MEMBER artGap CONSTANT)
    Q_PROPERTY(double artSize MEMBER artSize CONSTANT)
    Q_PROPERTY(double notInListTop MEMBER notInListTop CONSTANT)
    Q_PROPERTY(double notInListSpacing MEMBER notInListSpacing CONSTANT)
    Q_PROPERTY(double stepRadius MEMBER stepRadius CONSTANT)
    Q_PROPERTY(double stepLeading MEMBER stepLeading CONSTANT)
    Q_PROPERTY(double stepTrailing MEMBER stepTrailing CONSTANT)
    Q_PROPERTY(double stepVertical MEMBER stepVertical CONSTANT)
    Q_PROPERTY(double stepPartSpacing MEMBER stepPartSpacing CONSTANT)
    Q_PROPERTY(double badgeSize MEMBER badgeSize CONSTANT)
    Q_PROPERTY(double badgeTickSize MEMBER badgeTickSize CONSTANT)
    Q_PROPERTY(double stepTextGap MEMBER stepTextGap CONSTANT)
    Q_PROPERTY(double stepTextSpacing MEMBER stepTextSpacing CONSTANT)
    Q_PROPERTY(double stepButtonHeight MEMBER stepButtonHeight CONSTANT)

  public:
    using QObject::QObject;

    const double leading = 80;          // the column from the window's left edge
    const double trailing = 72;         // the art's room from the window's right edge
    const double columnWidth = 470;     // the column of texts and steps
    const double appearOffset = 8;      // how far a part rises as it comes in
    const double brandSpacing = 10;     // between the icon and the name
    const double brandIconSize = 48;    // the application's icon
    const double blockGap = 32;         // between the name, the texts, the steps and the buttons
    const double titleSize = 34;        // the title, above the type ramp
    const double titleTracking = -0.7;  // the title's letter spacing
    const double leadGap = 14;          // between the title and the lead text
    const double leadLineExtra = 4;     // added to the lead text's natural line height
    const double stepSpacing = 12;      // between the step cards
    const double buttonSpacing = 8;     // between the start and later buttons
    const double buttonHeight = 48;     // the start and later buttons
    const double laterPadding = 36;  // the later button's label from its edges, both sides together
    const double hintGap = 12;       // above the start hint
    const double artGap = 40;        // between the column and the art's room
    const double artSize = 330;      // the washer
    const double notInListTop = 2;   // above the not-in-the-list line
    const double notInListSpacing = 6;   // between the not-in-the-list words and the reveal link
    const double stepRadius = 16;        // a step card's corners
    const double stepLeading = 20;       // a step card's contents from its left edge
    const double stepTrailing = 18;      // a step card's contents from its right edge
    const double stepVertical = 18;      // a step card's contents from its top and bottom edges
    const double stepPartSpacing = 16;   // between a step's badge, texts and button
    const double badgeSize = 32;         // a step's numbered badge
    const double badgeTickSize = 13;     // the tick in a done step's badge
    const double stepTextGap = 8;        // more room between a step's texts and its button
    const double stepTextSpacing = 4;    // between a step's title, text and extra line
    const double stepButtonHeight = 32;  // a step's button
};

}  // namespace lumora::app
