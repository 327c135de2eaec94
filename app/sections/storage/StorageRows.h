#pragma once
// The typed rows and items the storage browser's views read: a place of the column and the group
// it stands under, a toolbar button, a crumb of the path bar (or its "…" menu with the folded
// folders), the pieces a folder row is drawn from, the context menu's choices, a fanned icon of
// the confirm panel, and the views' fixed labels. Each property is read by name in QML.
#include <QFont>
#include <QMetaType>
#include <QString>
#include <QVariantList>

namespace lumora::app {

struct DiskPlaceRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString rowId MEMBER rowId)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString toolTip MEMBER toolTip)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool hasVolume MEMBER hasVolume)
    Q_PROPERTY(bool readOnly MEMBER readOnly)
    Q_PROPERTY(bool showsCapacity MEMBER showsCapacity)
    Q_PROPERTY(bool ejectable MEMBER ejectable)
    Q_PROPERTY(bool ejecting MEMBER ejecting)
    Q_PROPERTY(double trailingPadding MEMBER trailingPadding)
    Q_PROPERTY(double usedFraction MEMBER usedFraction)
    Q_PROPERTY(QString freeLine MEMBER freeLine)
    Q_PROPERTY(QString capacityToolTip MEMBER capacityToolTip)

  public:
    QString key;  // the place's path
    QString rowId;
    QString path;
    QString title;
    QString symbol;
    QString toolTip;
    bool selected = false;
    bool hasVolume = false;
    bool readOnly = false;
    bool showsCapacity = false;
    bool ejectable = false;
    bool ejecting = false;
    double trailingPadding = 0;
    // The volume's capacity; none for a place without a volume.
    double usedFraction = 0;
    QString freeLine;
    QString capacityToolTip;
    bool operator==(const DiskPlaceRow&) const = default;
};

// A titled group of places; the disks' group also comes keyed, as `DiskScreen::disks`.
struct DiskPlaceGroup {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double top MEMBER top)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(bool keyed MEMBER keyed)

  public:
    QString title;
    double top = 0;     // the room above the title
    QVariantList rows;  // DiskPlaceRow values
    bool keyed = false;
    bool operator==(const DiskPlaceGroup&) const = default;
};

struct DiskToolbarButton {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString identifier MEMBER identifier)
    Q_PROPERTY(QString shortcut MEMBER shortcut)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(double opacity MEMBER opacity)

  public:
    QString title;
    QString symbol;
    QString identifier;
    QString shortcut;
    bool enabled = false;
    double opacity = 0;
    bool operator==(const DiskToolbarButton&) const = default;
};

// A folder the "…" menu opens.
struct DiskCrumbMenuItem {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString path MEMBER path)

  public:
    QString title;
    QString path;
    bool operator==(const DiskCrumbMenuItem&) const = default;
};

// A crumb of the trail, or with `menu` the "…" menu and its `items`.
struct DiskCrumb {
    Q_GADGET
    Q_PROPERTY(bool menu MEMBER menu)
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool current MEMBER current)
    Q_PROPERTY(QFont font MEMBER font)

  public:
    bool menu = false;
    QVariantList items;  // DiskCrumbMenuItem values
    int index = 0;       // in the trail
    QString title;
    QString path;
    QString icon;
    bool current = false;
    QFont font;
    bool operator==(const DiskCrumb&) const = default;
};

// What a folder row shows, in either presentation.
struct DiskRowLook {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(QString sizeToolTip MEMBER sizeToolTip)
    Q_PROPERTY(bool pending MEMBER pending)
    Q_PROPERTY(double barOpacity MEMBER barOpacity)
    Q_PROPERTY(double tableFill MEMBER tableFill)
    Q_PROPERTY(double largeFill MEMBER largeFill)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString secondLine MEMBER secondLine)
    Q_PROPERTY(bool isProtected MEMBER isProtected)
    Q_PROPERTY(double opacity MEMBER opacity)

  public:
    QString name;
    QString icon;
    QString sizeText;
    QString sizeToolTip;
    bool pending = false;
    double barOpacity = 0;
    double tableFill = 0;
    double largeFill = 0;
    QString dateText;
    QString secondLine;
    bool isProtected = false;
    double opacity = 1;
    bool operator==(const DiskRowLook&) const = default;
};

// One choice of the rows' context menu; `shown` is false where it is not offered.
struct DiskMenuChoice {
    Q_GADGET
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool destructive MEMBER destructive)
    Q_PROPERTY(QString shortcut MEMBER shortcut)

  public:
    bool shown = false;
    QString title;
    bool enabled = false;
    bool destructive = false;
    QString shortcut;
    bool operator==(const DiskMenuChoice&) const = default;
};

struct DiskMenuChoices {
    Q_GADGET
    Q_PROPERTY(lumora::app::DiskMenuChoice open MEMBER open)
    Q_PROPERTY(lumora::app::DiskMenuChoice reveal MEMBER reveal)
    Q_PROPERTY(lumora::app::DiskMenuChoice remove MEMBER remove)

  public:
    DiskMenuChoice open;
    DiskMenuChoice reveal;
    DiskMenuChoice remove;
    bool operator==(const DiskMenuChoices&) const = default;
};

// One of the confirm panel's fanned icons.
struct DiskConfirmIcon {
    Q_GADGET
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(double rotation MEMBER rotation)
    Q_PROPERTY(double delay MEMBER delay)

  public:
    QString source;
    double rotation = 0;
    double delay = 0;
    bool operator==(const DiskConfirmIcon&) const = default;
};

// The views' fixed labels and tool tips.
struct DiskTexts {
    Q_GADGET
    Q_PROPERTY(QString hiddenFiles MEMBER hiddenFiles)
    Q_PROPERTY(QString sort MEMBER sort)
    Q_PROPERTY(QString ascending MEMBER ascending)
    Q_PROPERTY(QString descending MEMBER descending)
    Q_PROPERTY(QString list MEMBER list)
    Q_PROPERTY(QString large MEMBER large)
    Q_PROPERTY(QString measuring MEMBER measuring)
    Q_PROPERTY(QString pending MEMBER pending)
    Q_PROPERTY(QString eject MEMBER eject)
    Q_PROPERTY(QString readOnly MEMBER readOnly)
    Q_PROPERTY(QString reveal MEMBER reveal)
    Q_PROPERTY(QString needsHelperToolTip MEMBER needsHelperToolTip)
    Q_PROPERTY(QString admin MEMBER admin)
    Q_PROPERTY(QString iCloud MEMBER iCloud)
    Q_PROPERTY(QString measuringSize MEMBER measuringSize)
    Q_PROPERTY(QString cancel MEMBER cancel)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(QString modified MEMBER modified)

  public:
    QString hiddenFiles;
    QString sort;
    QString ascending;
    QString descending;
    QString list;
    QString large;
    QString measuring;
    QString pending;
    QString eject;
    QString readOnly;
    QString reveal;
    QString needsHelperToolTip;
    QString admin;
    QString iCloud;
    QString measuringSize;
    QString cancel;
    QString name;
    QString size;
    QString modified;
    bool operator==(const DiskTexts&) const = default;
};

}  // namespace lumora::app
