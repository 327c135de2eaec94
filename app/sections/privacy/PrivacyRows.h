#pragma once
// The typed rows the permission list hands to QML: a row of the category column (a group, or
// location), the header of the selected category, and one permission. Each property of a row
// is a role of its list.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QMetaType>
#include <QString>

namespace lumora::app {

// A category as its column row shows it; location's row has no count and no delay.
struct PrivacyCategoryRow {
    Q_GADGET
    QML_VALUE_TYPE(privacyCategoryRow)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor light MEMBER light)
    Q_PROPERTY(QColor dark MEMBER dark)
    Q_PROPERTY(qlonglong count MEMBER count)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(double delay MEMBER delay)

  public:
    QString key;  // the category's id
    QString title;
    QString symbol;
    QColor light;         // the tile's gradient, top
    QColor dark;          // and bottom
    qlonglong count = 0;  // applications holding a permission of the category
    bool selected = false;
    double delay = 0;
    bool operator==(const PrivacyCategoryRow&) const = default;
};

// The selected category above its permissions.
struct PrivacyDetailHeader {
    Q_GADGET
    QML_VALUE_TYPE(privacyDetailHeader)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor light MEMBER light)
    Q_PROPERTY(QColor dark MEMBER dark)
    Q_PROPERTY(QString subtitle MEMBER subtitle)

  public:
    QString title;
    QString symbol;
    QColor light;
    QColor dark;
    QString subtitle;
    bool operator==(const PrivacyDetailHeader&) const = default;
};

// One permission of the selected category.
struct PrivacyPermissionRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool iconDimmed MEMBER iconDimmed)
    Q_PROPERTY(bool hasTarget MEMBER hasTarget)
    Q_PROPERTY(QString targetLabel MEMBER targetLabel)
    Q_PROPERTY(QString targetIcon MEMBER targetIcon)
    Q_PROPERTY(bool targetDimmed MEMBER targetDimmed)
    Q_PROPERTY(bool isApple MEMBER isApple)
    Q_PROPERTY(bool inFlight MEMBER inFlight)
    Q_PROPERTY(bool canRevoke MEMBER canRevoke)
    Q_PROPERTY(QString tip MEMBER tip)
    Q_PROPERTY(bool canReveal MEMBER canReveal)
    Q_PROPERTY(QString copyTitle MEMBER copyTitle)
    Q_PROPERTY(double delay MEMBER delay)

  public:
    // The permission's id, which its actions name: one client may hold one service in both
    // stores, and those two rows share their tag.
    QString key;
    QString tag;  // the suffix of the row's object names
    QString title;
    QString subtitle;
    QString icon;  // an image source
    bool iconDimmed = false;
    bool hasTarget = false;  // an automation permission, over the target below
    QString targetLabel;
    QString targetIcon;
    bool targetDimmed = false;
    bool isApple = false;
    bool inFlight = false;  // being revoked
    bool canRevoke = false;
    QString tip;  // why only System Settings changes it, when it cannot be revoked here
    bool canReveal = false;
    QString copyTitle;
    double delay = 0;
    bool operator==(const PrivacyPermissionRow&) const = default;
};

}  // namespace lumora::app
