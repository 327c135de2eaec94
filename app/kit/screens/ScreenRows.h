#pragma once
// The typed rows a section hands to the shared screens: a step of the progress screen, a stat
// card and a failure line of the done screen. QML reads their properties by name.
#include <QMetaType>
#include <QString>

namespace lumora::app {

// One step of the progress screen; `status` a ProgressStep::Status value, `size` read once done.
struct ProgressStepRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(qint64 size MEMBER size)

  public:
    QString id;
    QString title;
    int status = 0;
    qint64 size = 0;
    bool operator==(const ProgressStepRow&) const = default;
};

// One card of the done screen: the figure and the words under it.
struct DoneStat {
    Q_GADGET
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)

  public:
    QString value;
    QString label;
    bool operator==(const DoneStat&) const = default;
};

// What was not removed, and why.
struct DoneFailure {
    Q_GADGET
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString reason MEMBER reason)

  public:
    QString path;
    QString reason;
    bool operator==(const DoneFailure&) const = default;
};

}  // namespace lumora::app
