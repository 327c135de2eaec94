// The rows of the large files list, read from the model's shown files as the view asks for them,
// so that a list of ten thousand files costs only the rows on screen. Keyed by the file's id.
//
// A new list replaces the rows (a new filter always does), except one of the same filter that only
// drops files, keeping the others' order (a removal): those rows alone are taken out. A change of
// ticks only tells the view that the "checked" role changed. GUI thread only.
#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

#include <string>
#include <vector>

#include "app/sections/largefiles/LargeFilesModel.h"

namespace lumora::app {

class LargeFilesRows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    enum Role {
        key = Qt::UserRole + 1,
        objectId,
        name,
        folder,
        path,
        lastOpened,
        size,
        checked,
        delay
    };

    using QAbstractListModel::QAbstractListModel;

    void setModel(LargeFilesModel* model);
    // The model's shown files changed.
    void filesChanged();
    // The model's ticks changed.
    void ticksChanged();

    int count() const { return static_cast<int>(ids_.size()); }
    // Every role of one row, by role name.
    Q_INVOKABLE QVariantMap row(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void countChanged();

  private:
    std::vector<std::string> currentIds() const;
    bool removeOnly(const std::vector<std::string>& ids);

    QPointer<LargeFilesModel> model_;
    std::vector<std::string> ids_;  // the ids the view was last told of
    LargeFilesFilter filter_;       // and the filter they were shown by
};

}  // namespace lumora::app
