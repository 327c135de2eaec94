#pragma once
// The progress screen's list of steps, keyed by id: a new list with the same ids in the same
// order updates the rows in place (so a change of status animates), any other list replaces
// them. A row says its title, its status, and its size only once it is done: the shared size
// text for one byte or more, an em dash otherwise. The section hands in ProgressStepRow values
// (maps with the same names, as written in QML, are read alike); a status out of range is
// taken as waiting.
#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QVariantList>
#include <vector>

#include "app/kit/screens/ScreenRows.h"

namespace lumora::app {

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
    void setValues(std::vector<ProgressStepRow> values);
    const std::vector<ProgressStepRow>& values() const { return values_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void stepsChanged();

  private:
    std::vector<ProgressStepRow> values_;
};

class ProgressStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE static double stepDelay(int index) { return progress::stepDelay(index); }
    // A step as QML writes one.
    Q_INVOKABLE static lumora::app::ProgressStepRow step(const QString& id, const QString& title,
                                                         int status, qint64 size) {
        return {.id = id,
                .title = title,
                .status = static_cast<ProgressStep::Status>(status),
                .size = size};
    }
};

}  // namespace lumora::app
