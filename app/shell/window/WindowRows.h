#pragma once
// The typed rows the window hands to QML: one command with its translated title.
#include <QMetaType>
#include <QString>

namespace lumora::app {

struct WindowCommandRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString shortcut MEMBER shortcut)
    Q_PROPERTY(QString menu MEMBER menu)

  public:
    QString id;  // "checkForUpdates", "settings" or a section's raw value
    QString title;
    QString shortcut;  // empty: none
    QString menu;      // empty: the application menu
    bool operator==(const WindowCommandRow&) const = default;
};

}  // namespace lumora::app
