#pragma once
// The typed values the settings view hands to QML: a tab of the tab column, a language of the
// language menu, and the pieces of the exclusions, updates and "Программа" cards. A card's
// pieces share one type per card, told apart by `kind`, each piece setting only what it shows
// (the rest start empty); QML reads each property by name.
#include <QMetaType>
#include <QString>

namespace lumora::app {

struct SettingsTabItem {
    Q_GADGET
    Q_PROPERTY(QString raw MEMBER raw)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)

  public:
    QString raw;  // the tab's stored value
    QString title;
    QString symbol;
    bool operator==(const SettingsTabItem&) const = default;
};

struct SettingsLanguage {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool checked MEMBER checked)

  public:
    QString code;
    QString name;  // in its own language
    bool checked = false;
    bool operator==(const SettingsLanguage&) const = default;
};

// A piece of the exclusions card: an excluded folder, the add button, or a divider.
struct ExclusionCardRow {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString shown MEMBER shown)

  public:
    QString kind{};   // "folder", "add" or "divider"
    QString path{};   // a folder's stored path
    QString shown{};  // the path as the row shows it
    bool operator==(const ExclusionCardRow&) const = default;
};

// A piece of the updates card ("switch", "checkNow") or of the "Программа" card ("database",
// "pending", "newer"), or a divider. An empty `button`: no button.
struct UpdateCardRow {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool isOn MEMBER isOn)
    Q_PROPERTY(QString button MEMBER button)
    Q_PROPERTY(QString value MEMBER value)

  public:
    QString kind{};
    QString id{};  // the control's identifier, empty for a piece without one
    QString symbol{};
    QString title{};
    QString subtitle{};
    bool isOn = false;  // a switch's state
    QString button{};
    QString value{};  // the database's version
    bool operator==(const UpdateCardRow&) const = default;
};

}  // namespace lumora::app
