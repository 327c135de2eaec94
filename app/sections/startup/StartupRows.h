#pragma once
// The typed values the startup list hands to QML: one item's row, a group of rows under its
// header, and the switch-off confirmation's panel. QML reads each property by name.
#include <QMetaType>
#include <QString>
#include <QVariantList>

namespace lumora::app {

struct StartupItemRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool broken MEMBER broken)
    Q_PROPERTY(bool needsAdmin MEMBER needsAdmin)
    Q_PROPERTY(bool showsDot MEMBER showsDot)
    Q_PROPERTY(bool loaded MEMBER loaded)
    Q_PROPERTY(QString dotTip MEMBER dotTip)
    Q_PROPERTY(bool on MEMBER on)
    Q_PROPERTY(QString state MEMBER state)
    Q_PROPERTY(QString control MEMBER control)
    Q_PROPERTY(QString switchTitle MEMBER switchTitle)
    Q_PROPERTY(bool switchEnabled MEMBER switchEnabled)
    Q_PROPERTY(bool menuSwitch MEMBER menuSwitch)
    Q_PROPERTY(bool menuSettings MEMBER menuSettings)
    Q_PROPERTY(bool menuCopyLabel MEMBER menuCopyLabel)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(double iconOpacity MEMBER iconOpacity)
    Q_PROPERTY(double iconSaturation MEMBER iconSaturation)
    Q_PROPERTY(double delay MEMBER delay)

  public:
    QString id;  // the item's id, what the model switches
    QString tag;
    QString name;
    QString subtitle;
    QString path;
    QString label;  // empty without one
    bool broken = false;
    bool needsAdmin = false;
    bool showsDot = false;  // launchd's loaded dot
    bool loaded = false;
    QString dotTip;
    bool on = false;
    QString state;    // "Включён" or "Выключен"
    QString control;  // "toggle", "spinner", "settings" or "lock"
    QString switchTitle;
    bool switchEnabled = false;
    bool menuSwitch = false;
    bool menuSettings = false;
    bool menuCopyLabel = false;
    QString icon;
    double iconOpacity = 1;
    double iconSaturation = 1;
    double delay = 0;  // seconds before the row appears
    bool operator==(const StartupItemRow&) const = default;
};

struct StartupGroupRow {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(QString explanation MEMBER explanation)
    // StartupItemRow values, in the list's order.
    Q_PROPERTY(QVariantList rows MEMBER rows)

  public:
    QString kind;  // the kind's raw value
    QString symbol;
    QString title;
    QString count;
    QString explanation;
    QVariantList rows;
    bool operator==(const StartupGroupRow&) const = default;
};

// The pending item's question; `shown` false, and every text empty, without one.
struct StartupConfirmPanel {
    Q_GADGET
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString ok MEMBER ok)
    Q_PROPERTY(QString cancel MEMBER cancel)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(double iconOpacity MEMBER iconOpacity)
    Q_PROPERTY(double iconSaturation MEMBER iconSaturation)

  public:
    bool shown = false;
    QString title;
    QString text;
    QString ok;
    QString cancel;
    QString icon;
    double iconOpacity = 1;
    double iconSaturation = 1;
    bool operator==(const StartupConfirmPanel&) const = default;
};

}  // namespace lumora::app
