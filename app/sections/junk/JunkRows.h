#pragma once
// The typed rows the junk screens hand to QML: a category card, a line of a results list with
// its icons, an application the clean waits for, and a line of the confirm sheet. Each property
// is a role of its list.
#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>

namespace lumora::app {

// One picture of a row: an icon source drawn `size` points wide at (`offset`, `offset`).
struct JunkRowIcon {
    Q_GADGET
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(double offset MEMBER offset)

  public:
    QString path;
    QString source;
    double size = 0;
    double offset = 0;
    bool operator==(const JunkRowIcon&) const = default;
};

struct JunkCardRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor gradientLight MEMBER gradientLight)
    Q_PROPERTY(QColor gradientDark MEMBER gradientDark)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(QColor sizeColor MEMBER sizeColor)
    Q_PROPERTY(int checkState MEMBER checkState)
    Q_PROPERTY(bool focused MEMBER focused)
    Q_PROPERTY(double delay MEMBER delay)
    Q_PROPERTY(QString objectId MEMBER objectId)

  public:
    QString key;  // the category's raw value
    QString title;
    QString symbol;
    QColor gradientLight;
    QColor gradientDark;
    QString subtitle;
    QString sizeText;
    QColor sizeColor;
    int checkState = 0;
    bool focused = false;
    double delay = 0;
    QString objectId;
    bool operator==(const JunkCardRow&) const = default;
};

struct JunkEntryRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(int depth MEMBER depth)
    Q_PROPERTY(int checkState MEMBER checkState)
    Q_PROPERTY(double checkInset MEMBER checkInset)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(QColor sizeColor MEMBER sizeColor)
    Q_PROPERTY(bool hasChildren MEMBER hasChildren)
    Q_PROPERTY(bool expanded MEMBER expanded)
    Q_PROPERTY(QString expandTitle MEMBER expandTitle)
    Q_PROPERTY(double chevronAngle MEMBER chevronAngle)
    Q_PROPERTY(QString pill MEMBER pill)
    Q_PROPERTY(QString pillTooltip MEMBER pillTooltip)
    Q_PROPERTY(bool gray MEMBER gray)
    Q_PROPERTY(bool needsPrivileges MEMBER needsPrivileges)
    // JunkRowIcon values, drawn last first (the first on top).
    Q_PROPERTY(QVariantList icons MEMBER icons)
    Q_PROPERTY(double delay MEMBER delay)

  public:
    QString key;  // "<entry id>/<depth>", a search hit's with "@<category>"
    QString title;
    QString caption;
    int depth = 0;
    int checkState = 0;
    double checkInset = 0;
    QString sizeText;
    QColor sizeColor;
    bool hasChildren = false;
    bool expanded = false;
    QString expandTitle;
    double chevronAngle = 0;
    QString pill;
    QString pillTooltip;
    bool gray = false;
    bool needsPrivileges = false;
    QVariantList icons;
    double delay = 0;
    bool operator==(const JunkEntryRow&) const = default;
};

struct JunkWaitingRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool warning MEMBER warning)
    Q_PROPERTY(bool spinning MEMBER spinning)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString objectId MEMBER objectId)

  public:
    QString key;  // the application's id
    QString name;
    QString status;
    bool warning = false;
    bool spinning = false;
    QString sizeText;
    QString icon;
    QString objectId;
    bool operator==(const JunkWaitingRow&) const = default;
};

// A category in the confirm sheet with the bytes planned in it.
struct JunkConfirmLine {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString size MEMBER size)

  public:
    QString title;
    QString size;
    bool operator==(const JunkConfirmLine&) const = default;
};

}  // namespace lumora::app
