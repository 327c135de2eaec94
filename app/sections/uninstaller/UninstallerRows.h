#pragma once
// The typed rows the uninstaller hands to QML: the list screen's application lines and the detail
// pane's item lines as shown, the pane's figures and the confirm panel's fanned icons. Each
// property of a list's row is a role of it.
#include <QColor>
#include <QMetaType>
#include <QString>

namespace lumora::app {

// A line of the application list.
struct UninstallerAppLine {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString objectId MEMBER objectId)
    Q_PROPERTY(QString checkId MEMBER checkId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool isSystem MEMBER isSystem)
    Q_PROPERTY(bool isRunning MEMBER isRunning)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QColor captionColor MEMBER captionColor)
    Q_PROPERTY(bool measured MEMBER measured)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(QColor sizeColor MEMBER sizeColor)
    Q_PROPERTY(int checkState MEMBER checkState)
    Q_PROPERTY(bool focused MEMBER focused)
    Q_PROPERTY(double appearDelay MEMBER appearDelay)

  public:
    QString key;  // the bundle's path
    QString objectId;
    QString checkId;
    QString name;
    QString icon;
    bool isSystem = false;
    bool isRunning = false;
    QString caption;
    QColor captionColor;
    bool measured = false;
    QString size;  // as shown
    QColor sizeColor;
    int checkState = 0;
    bool focused = false;
    double appearDelay = 0;
    bool operator==(const UninstallerAppLine&) const = default;
};

// A line of the detail pane's related items.
struct UninstallerItemLine {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString objectId MEMBER objectId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(bool isLikely MEMBER isLikely)
    Q_PROPERTY(QString likelyTip MEMBER likelyTip)
    Q_PROPERTY(bool isShared MEMBER isShared)
    Q_PROPERTY(QString sharedTip MEMBER sharedTip)
    Q_PROPERTY(bool needsPrivileges MEMBER needsPrivileges)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(QColor sizeColor MEMBER sizeColor)
    Q_PROPERTY(bool checked MEMBER checked)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(double appearDelay MEMBER appearDelay)

  public:
    QString key;  // the item's path
    QString objectId;
    QString name;
    QString icon;
    QString location;  // the home written "~"
    bool isLikely = false;
    QString likelyTip;
    bool isShared = false;
    QString sharedTip;
    bool needsPrivileges = false;
    QString size;  // as shown
    QColor sizeColor;
    bool checked = false;
    bool locked = false;  // a system application's: no check box
    double appearDelay = 0;
    bool operator==(const UninstallerItemLine&) const = default;
};

// One of the detail pane's figures.
struct UninstallerTile {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)

  public:
    QString title;
    QString value;
    bool operator==(const UninstallerTile&) const = default;
};

// One of the confirm panel's fanned application icons.
struct UninstallerFanIcon {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(double rotation MEMBER rotation)
    Q_PROPERTY(double appearDelay MEMBER appearDelay)

  public:
    QString key;  // the application's id
    QString icon;
    double rotation = 0;  // degrees
    double appearDelay = 0;
    bool operator==(const UninstallerFanIcon&) const = default;
};

}  // namespace lumora::app
