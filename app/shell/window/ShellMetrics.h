#pragma once
// Sizes of the window's own views (the window, sidebar, header, search field, toast, alert and
// the database failure view), in points, by name.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class ShellMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double windowWidth MEMBER windowWidth CONSTANT)
    Q_PROPERTY(double windowHeight MEMBER windowHeight CONSTANT)
    Q_PROPERTY(double windowMinimumWidth MEMBER windowMinimumWidth CONSTANT)
    Q_PROPERTY(double windowMinimumHeight MEMBER windowMinimumHeight CONSTANT)
    Q_PROPERTY(double sidebarRadius MEMBER sidebarRadius CONSTANT)
    Q_PROPERTY(double windowInset MEMBER windowInset CONSTANT)
    Q_PROPERTY(double sidebarWidth MEMBER sidebarWidth CONSTANT)
    Q_PROPERTY(double sidebarInset MEMBER sidebarInset CONSTANT)
    Q_PROPERTY(double logoTop MEMBER logoTop CONSTANT)
    Q_PROPERTY(double logoLeading MEMBER logoLeading CONSTANT)
    Q_PROPERTY(double logoToRows MEMBER logoToRows CONSTANT)
    Q_PROPERTY(double sectionRowHeight MEMBER sectionRowHeight CONSTANT)
    Q_PROPERTY(double sectionRowRadius MEMBER sectionRowRadius CONSTANT)
    Q_PROPERTY(double sectionRowGap MEMBER sectionRowGap CONSTANT)
    Q_PROPERTY(double sectionRowLeading MEMBER sectionRowLeading CONSTANT)
    Q_PROPERTY(double sectionRowSpacing MEMBER sectionRowSpacing CONSTANT)
    Q_PROPERTY(double sectionIconSize MEMBER sectionIconSize CONSTANT)
    Q_PROPERTY(double sectionIconNudge MEMBER sectionIconNudge CONSTANT)
    Q_PROPERTY(double sectionIconRadius MEMBER sectionIconRadius CONSTANT)
    Q_PROPERTY(double settingsRowHeight MEMBER settingsRowHeight CONSTANT)
    Q_PROPERTY(double settingsGearSize MEMBER settingsGearSize CONSTANT)
    Q_PROPERTY(double badgeBarGap MEMBER badgeBarGap CONSTANT)
    Q_PROPERTY(double badgeBarTrailing MEMBER badgeBarTrailing CONSTANT)
    Q_PROPERTY(double badgeSpacing MEMBER badgeSpacing CONSTANT)
    Q_PROPERTY(double sidebarFooterGap MEMBER sidebarFooterGap CONSTANT)
    Q_PROPERTY(double badgePadding MEMBER badgePadding CONSTANT)
    Q_PROPERTY(double badgeHeight MEMBER badgeHeight CONSTANT)
    Q_PROPERTY(double badgeLeading MEMBER badgeLeading CONSTANT)
    Q_PROPERTY(double badgeIconGap MEMBER badgeIconGap CONSTANT)
    Q_PROPERTY(double badgeIconSize MEMBER badgeIconSize CONSTANT)
    Q_PROPERTY(double freeSpacePadding MEMBER freeSpacePadding CONSTANT)
    Q_PROPERTY(double freeSpaceRadius MEMBER freeSpaceRadius CONSTANT)
    Q_PROPERTY(double freeSpaceSpacing MEMBER freeSpaceSpacing CONSTANT)
    Q_PROPERTY(double freeSpaceIconGap MEMBER freeSpaceIconGap CONSTANT)
    Q_PROPERTY(double freeSpaceIconSize MEMBER freeSpaceIconSize CONSTANT)
    Q_PROPERTY(double capacityBarHeight MEMBER capacityBarHeight CONSTANT)
    Q_PROPERTY(double headerHeight MEMBER headerHeight CONSTANT)
    Q_PROPERTY(double headerInset MEMBER headerInset CONSTANT)
    Q_PROPERTY(double backHeight MEMBER backHeight CONSTANT)
    Q_PROPERTY(double backPadding MEMBER backPadding CONSTANT)
    Q_PROPERTY(double backSpacing MEMBER backSpacing CONSTANT)
    Q_PROPERTY(double backChevronSize MEMBER backChevronSize CONSTANT)
    Q_PROPERTY(double searchWidth MEMBER searchWidth CONSTANT)
    Q_PROPERTY(double searchHeight MEMBER searchHeight CONSTANT)
    Q_PROPERTY(double searchRadius MEMBER searchRadius CONSTANT)
    Q_PROPERTY(double searchPadding MEMBER searchPadding CONSTANT)
    Q_PROPERTY(double searchSpacing MEMBER searchSpacing CONSTANT)
    Q_PROPERTY(double searchIconSize MEMBER searchIconSize CONSTANT)
    Q_PROPERTY(double toastLeading MEMBER toastLeading CONSTANT)
    Q_PROPERTY(double toastBottom MEMBER toastBottom CONSTANT)
    Q_PROPERTY(double toastLeadingPadding MEMBER toastLeadingPadding CONSTANT)
    Q_PROPERTY(double toastHeight MEMBER toastHeight CONSTANT)
    Q_PROPERTY(double toastRadius MEMBER toastRadius CONSTANT)
    Q_PROPERTY(double toastShadowMargin MEMBER toastShadowMargin CONSTANT)
    Q_PROPERTY(double toastShadowBlur MEMBER toastShadowBlur CONSTANT)
    Q_PROPERTY(double toastShadowDrop MEMBER toastShadowDrop CONSTANT)
    Q_PROPERTY(double toastSpacing MEMBER toastSpacing CONSTANT)
    Q_PROPERTY(double toastCheckSize MEMBER toastCheckSize CONSTANT)
    Q_PROPERTY(double toastButtonPadding MEMBER toastButtonPadding CONSTANT)
    Q_PROPERTY(double toastButtonHeight MEMBER toastButtonHeight CONSTANT)
    Q_PROPERTY(double alertWidth MEMBER alertWidth CONSTANT)
    Q_PROPERTY(double alertPadding MEMBER alertPadding CONSTANT)
    Q_PROPERTY(double alertSpacing MEMBER alertSpacing CONSTANT)
    Q_PROPERTY(double alertButtonsGap MEMBER alertButtonsGap CONSTANT)
    Q_PROPERTY(double failureWidth MEMBER failureWidth CONSTANT)
    Q_PROPERTY(double failureMargin MEMBER failureMargin CONSTANT)
    Q_PROPERTY(double failureSpacing MEMBER failureSpacing CONSTANT)
    Q_PROPERTY(double failureIconSize MEMBER failureIconSize CONSTANT)
    Q_PROPERTY(double failureTitleSize MEMBER failureTitleSize CONSTANT)
    Q_PROPERTY(double failureButtonGap MEMBER failureButtonGap CONSTANT)

  public:
    using QObject::QObject;

    const double windowWidth = 1100;  // the window's first size
    const double windowHeight = 720;
    const double windowMinimumWidth = 1040;
    const double windowMinimumHeight = 680;

    const double sidebarRadius = 18;  // the sidebar panel's corners
    const double windowInset =
        10;  // the sidebar from the window's edges, and the content from the sidebar
    const double sidebarWidth = 236;
    const double sidebarInset = 10;  // the panel's content from its edges
    const double logoTop = 30;
    const double logoLeading = 6;
    const double logoToRows = 18;  // the logo to the section rows
    const double sectionRowHeight = 44;
    const double sectionRowRadius = 11;
    const double sectionRowGap = 2;
    const double sectionRowLeading = 10;  // the icon's inset in its row
    const double sectionRowSpacing = 12;  // the icon to the title
    const double sectionIconSize = 28;
    const double sectionIconNudge = 0.5;  // the icon's picture sits this much lower
    const double sectionIconRadius = 8;
    const double settingsRowHeight = 40;
    const double settingsGearSize = 16;
    const double badgeBarGap = 8;  // the badges above the footer
    const double badgeBarTrailing = 8;
    const double badgeSpacing = 6;
    const double sidebarFooterGap = 8;  // between the footer's cards and buttons
    const double badgePadding = 18;     // the badge's width beyond its label
    const double badgeHeight = 22;
    const double badgeLeading = 9;
    const double badgeIconGap = 4;
    const double badgeIconSize = 11;
    const double freeSpacePadding = 14;
    const double freeSpaceRadius = 14;
    const double freeSpaceSpacing = 8;
    const double freeSpaceIconGap = 6;
    const double freeSpaceIconSize = 12;
    const double capacityBarHeight = 4;

    const double headerHeight = 52;
    const double headerInset = 12;  // the back button and the search field from the edges
    const double backHeight = 30;
    const double backPadding = 8;  // the back button's content inset, each side
    const double backSpacing = 2;
    const double backChevronSize = 12;
    const double searchWidth = 220;
    const double searchHeight = 32;
    const double searchRadius = 10;
    const double searchPadding = 10;
    const double searchSpacing = 8;
    const double searchIconSize = 13;

    const double toastLeading = 256;  // the content area's leading edge
    const double toastBottom = 112;   // above the window's bottom edge
    const double toastLeadingPadding = 16;
    const double toastHeight = 44;
    const double toastRadius = 22;  // a capsule of one line; a folded toast keeps its corners
    const double toastShadowMargin = 30;
    const double toastShadowBlur = 18;
    const double toastShadowDrop = 10;
    const double toastSpacing = 10;
    const double toastCheckSize = 12;
    const double toastButtonPadding = 24;  // the Trash button's width beyond its title
    const double toastButtonHeight = 30;

    const double alertWidth = 420;
    const double alertPadding = 24;
    const double alertSpacing = 10;
    const double alertButtonsGap = 8;  // added above the buttons

    const double failureWidth = 460;  // the database failure view's widest
    const double failureMargin = 40;  // each side, in a narrow window
    const double failureSpacing = 14;
    const double failureIconSize = 44;
    const double failureTitleSize = 24;
    const double failureButtonGap = 8;  // added above the button
};

}  // namespace lumora::app
