#pragma once
// The progress screen's list of steps, keyed by id: a new list with the same ids in the same
// order updates the rows in place (so a change of status animates), any other list replaces
// them. A row says its title, its status, and its size only once it is done: the shared size
// text for one byte or more, an em dash otherwise. The section hands in maps
// {id, title, status, size}, the status as a ProgressStep value.
#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <vector>

namespace lumora::app {

class ProgressStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an enumeration")

  public:
    enum Status { Waiting, Running, Done };
    Q_ENUM(Status)

    struct Value {
        QString id;
        QString title;
        Status status = Waiting;
        qint64 size = 0;
        bool operator==(const Value&) const = default;
    };
};

namespace progress {
// Empty while the step is not done.
QString stepSizeText(ProgressStep::Status status, qint64 size);
QColor stepTextColor(ProgressStep::Status status);  // faint while waiting, else full
double stepDelay(int index);                        // 0.15 + 0.04 × index seconds
}  // namespace progress

class ProgressSteps : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList steps READ steps WRITE setSteps NOTIFY stepsChanged)

  public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, StatusRole, SizeTextRole, TextColorRole };

    using QAbstractListModel::QAbstractListModel;
    QVariantList steps() const;
    void setSteps(const QVariantList& steps);
    void setValues(std::vector<ProgressStep::Value> values);
    const std::vector<ProgressStep::Value>& values() const { return values_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void stepsChanged();

  private:
    std::vector<ProgressStep::Value> values_;
};

class ProgressStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE static double stepDelay(int index) { return progress::stepDelay(index); }
};

}  // namespace lumora::app
