#pragma once
// The typed rows the sidebar hands to QML: one section row.
#include <QMetaType>
#include <QString>

namespace lumora::app {

struct SidebarRow {
    Q_GADGET
    Q_PROPERTY(QString section MEMBER section)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString objectName MEMBER objectName)

  public:
    QString section;  // the section's raw value
    QString title;
    QString symbol;
    QString objectName;  // "sidebar." + the raw value
    bool operator==(const SidebarRow&) const = default;
};

}  // namespace lumora::app
