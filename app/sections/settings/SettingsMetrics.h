#pragma once
// The settings section's sizes and positions, in points: the tab column, the body and its
// sections, a setting's row, the language menu and the about tab's header. The views take them
// by name.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class SettingsMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double layoutMaxWidth MEMBER layoutMaxWidth CONSTANT)
    Q_PROPERTY(double columnGap MEMBER columnGap CONSTANT)
    Q_PROPERTY(double tabColumnWidth MEMBER tabColumnWidth CONSTANT)
    Q_PROPERTY(double tabSpacing MEMBER tabSpacing CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double titleTracking MEMBER titleTracking CONSTANT)
    Q_PROPERTY(double titleGap MEMBER titleGap CONSTANT)
    Q_PROPERTY(double tabHeight MEMBER tabHeight CONSTANT)
    Q_PROPERTY(double tabRadius MEMBER tabRadius CONSTANT)
    Q_PROPERTY(double tabLeading MEMBER tabLeading CONSTANT)
    Q_PROPERTY(double tabSymbolGap MEMBER tabSymbolGap CONSTANT)
    Q_PROPERTY(double tabSymbolWidth MEMBER tabSymbolWidth CONSTANT)
    Q_PROPERTY(double tabSymbolHeight MEMBER tabSymbolHeight CONSTANT)
    Q_PROPERTY(double bodyWidth MEMBER bodyWidth CONSTANT)
    Q_PROPERTY(double bodyTop MEMBER bodyTop CONSTANT)
    Q_PROPERTY(double bodyBottom MEMBER bodyBottom CONSTANT)
    Q_PROPERTY(double tabTop MEMBER tabTop CONSTANT)
    Q_PROPERTY(double sectionSpacing MEMBER sectionSpacing CONSTANT)
    Q_PROPERTY(double appearOffset MEMBER appearOffset CONSTANT)
    Q_PROPERTY(double sectionTitleGap MEMBER sectionTitleGap CONSTANT)
    Q_PROPERTY(double sectionTitleTracking MEMBER sectionTitleTracking CONSTANT)
    Q_PROPERTY(double captionLeading MEMBER captionLeading CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double rowMinHeight MEMBER rowMinHeight CONSTANT)
    Q_PROPERTY(double rowPadding MEMBER rowPadding CONSTANT)
    Q_PROPERTY(double rowLeading MEMBER rowLeading CONSTANT)
    Q_PROPERTY(double rowTrailing MEMBER rowTrailing CONSTANT)
    Q_PROPERTY(double rowGap MEMBER rowGap CONSTANT)
    Q_PROPERTY(double rowSymbolWidth MEMBER rowSymbolWidth CONSTANT)
    Q_PROPERTY(double rowSymbolHeight MEMBER rowSymbolHeight CONSTANT)
    Q_PROPERTY(double rowLineSpacing MEMBER rowLineSpacing CONSTANT)
    Q_PROPERTY(double controlHeight MEMBER controlHeight CONSTANT)
    Q_PROPERTY(double controlSpacing MEMBER controlSpacing CONSTANT)
    Q_PROPERTY(double pickerWidth MEMBER pickerWidth CONSTANT)
    Q_PROPERTY(double appIconSize MEMBER appIconSize CONSTANT)
    Q_PROPERTY(double statusGap MEMBER statusGap CONSTANT)
    Q_PROPERTY(double statusDotSize MEMBER statusDotSize CONSTANT)
    Q_PROPERTY(double removeTargetSize MEMBER removeTargetSize CONSTANT)
    Q_PROPERTY(double removeSymbolSize MEMBER removeSymbolSize CONSTANT)
    Q_PROPERTY(double addSymbolSize MEMBER addSymbolSize CONSTANT)
    Q_PROPERTY(double footnoteTop MEMBER footnoteTop CONSTANT)
    Q_PROPERTY(double aboutTop MEMBER aboutTop CONSTANT)
    Q_PROPERTY(double aboutIconSize MEMBER aboutIconSize CONSTANT)
    Q_PROPERTY(double aboutIconGap MEMBER aboutIconGap CONSTANT)
    Q_PROPERTY(double aboutLineSpacing MEMBER aboutLineSpacing CONSTANT)
    Q_PROPERTY(double languagePadding MEMBER languagePadding CONSTANT)
    Q_PROPERTY(double languageChevronGap MEMBER languageChevronGap CONSTANT)
    Q_PROPERTY(double languageChevronSize MEMBER languageChevronSize CONSTANT)
    Q_PROPERTY(double languageMenuOffset MEMBER languageMenuOffset CONSTANT)
    Q_PROPERTY(double languageMenuMargin MEMBER languageMenuMargin CONSTANT)
    Q_PROPERTY(double languageMenuPadding MEMBER languageMenuPadding CONSTANT)
    Q_PROPERTY(double languageMenuRadius MEMBER languageMenuRadius CONSTANT)
    Q_PROPERTY(double languageItemWidth MEMBER languageItemWidth CONSTANT)
    Q_PROPERTY(double languageItemHeight MEMBER languageItemHeight CONSTANT)
    Q_PROPERTY(double languageItemRadius MEMBER languageItemRadius CONSTANT)
    Q_PROPERTY(double languageCheckLeading MEMBER languageCheckLeading CONSTANT)
    Q_PROPERTY(double languageCheckSize MEMBER languageCheckSize CONSTANT)
    Q_PROPERTY(double languageNameLeading MEMBER languageNameLeading CONSTANT)

  public:
    using QObject::QObject;

    // The tab column and the body beside it.
    const double layoutMaxWidth = 800;  // the column and the body together, centred
    const double columnGap = 28;        // between the column and the body
    const double tabColumnWidth = 180;
    const double tabSpacing = 2;        // between two tabs
    const double titleSize = 28;        // "Настройки" over the column
    const double titleTracking = -0.5;  // its letter spacing
    const double titleGap = 14;         // below it
    const double tabHeight = 34;
    const double tabRadius = 9;
    const double tabLeading = 10;    // the tab's symbol from its left side
    const double tabSymbolGap = 10;  // between the symbol and the title
    const double tabSymbolWidth = 20;
    const double tabSymbolHeight = 14;
    const double bodyWidth = 560;      // the widest body, and a card's width while unplaced
    const double bodyTop = 36;         // above a tab's content
    const double bodyBottom = 48;      // below it when scrolled to the end
    const double tabTop = 24;          // above the general and exclusions tabs' first section
    const double sectionSpacing = 24;  // between two sections
    const double appearOffset = 8;     // how far a section rises as it appears

    // A section: its upper-case title over its card.
    const double sectionTitleGap = 8;         // between the title and the card
    const double sectionTitleTracking = 0.6;  // the title's letter spacing
    const double captionLeading = 4;          // the title and the footnote from the card's edge
    const double cardRadius = 16;

    // A setting's row.
    const double rowMinHeight = 52;  // also the add button's row
    const double rowPadding = 8;     // above and below its content at the least
    const double rowLeading = 16;    // the symbol from the left side
    const double rowTrailing = 12;   // the control from the right side
    const double rowGap = 12;        // between the symbol, the texts and the control
    const double rowSymbolWidth = 20;
    const double rowSymbolHeight = 15;
    const double rowLineSpacing = 2;   // between the title and the subtitle
    const double controlHeight = 30;   // a row's button and the language capsule
    const double controlSpacing = 10;  // between the restart button and the language capsule
    const double pickerWidth = 200;    // the removal modes' pickers
    const double appIconSize = 44;     // the application icon's preview
    const double statusGap = 6;        // between a granted status's dot and its text
    const double statusDotSize = 7;
    const double removeTargetSize = 32;  // an exclusion's remove button
    const double removeSymbolSize = 12;
    const double addSymbolSize = 14;  // the add button's plus
    const double footnoteTop = 10;    // above the exclusions' footnote

    // The about tab's header: the icon, the name and the version.
    const double aboutTop = 8;
    const double aboutIconSize = 64;
    const double aboutIconGap = 16;     // between the icon and the texts
    const double aboutLineSpacing = 3;  // between the name and the version

    // The language capsule and its menu.
    const double languagePadding = 14;    // the capsule's label from its sides
    const double languageChevronGap = 6;  // between the name and the chevron
    const double languageChevronSize = 9;
    const double languageMenuOffset = 4;  // the menu below the capsule
    const double languageMenuMargin = 8;  // the menu's least distance from the window's edges
    const double languageMenuPadding = 5;
    const double languageMenuRadius = 10;
    const double languageItemWidth = 200;
    const double languageItemHeight = 26;
    const double languageItemRadius = 6;
    const double languageCheckLeading = 8;  // the check mark from the item's left side
    const double languageCheckSize = 11;
    const double languageNameLeading = 26;  // the language's name from the item's left side
};

}  // namespace lumora::app
