#pragma once
// The typed rows the shared screens take from a section and hand to QML: a progress step, a
// failure of a clean and the line that shows it, and a stat card of the done screen. A section
// hands them in as a list of values; QML reads each by property name.
#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace lumora::app {

class ProgressStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an enumeration")

  public:
    // A fixed underlying type: a status read from outside may hold any number, shown as waiting.
    enum Status : int { Waiting, Running, Done };
    Q_ENUM(Status)
};

struct ProgressStepRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(lumora::app::ProgressStep::Status status MEMBER status)
    Q_PROPERTY(qint64 size MEMBER size)

  public:
    QString id;
    QString title;
    ProgressStep::Status status = ProgressStep::Waiting;
    qint64 size = 0;  // bytes, shown once the step is done
    bool operator==(const ProgressStepRow&) const = default;
};

// A file or folder a clean could not remove, and why.
struct DoneFailure {
    Q_GADGET
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString reason MEMBER reason)

  public:
    QString path;
    QString reason;
    bool operator==(const DoneFailure&) const = default;
};

// A shown line of the failure list: the path's last component, the path and the reason.
struct FailureLine {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString reason MEMBER reason)

  public:
    QString name;
    QString path;
    QString reason;
    bool operator==(const FailureLine&) const = default;
};

// One stat card of the done screen: the value large, the label under it.
struct DoneStat {
    Q_GADGET
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)

  public:
    QString value;
    QString label;
    bool operator==(const DoneStat&) const = default;
};

}  // namespace lumora::app
