// The folders one folder holds, as the folder chooser lists them: not hidden ones, by name
// without regard to case. The folder may sit on a file system that stopped answering (a network
// home whose server went away), so it is read on a detached thread of the dispatcher
// (`DetachedReads`, one read out per folder): the list is empty and `loading` until the answer
// comes, and an answer for a folder no longer shown changes nothing. It is read anew each time it
// is shown. Roles: `fileName` and `fileUrl`. GUI thread only.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "app/shell/runtime/DetachedReads.h"

namespace lumora::app {

class Dispatcher;

class FolderListing : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

  public:
    enum Role { fileName = Qt::UserRole + 1, fileUrl };

    // `dispatcher` outlives this object.
    explicit FolderListing(Dispatcher& dispatcher, QObject* parent = nullptr);

    // Lists the folders in `folder` (a local path), dropping the list shown.
    void show(const QString& folder);
    // Drops the list, for a chooser that closed.
    void clear();
    bool loading() const { return loading_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void loadingChanged();

  private:
    void take(const QString& folder, const QStringList& names);
    void drop();
    void setLoading(bool loading);

    DetachedReads reads_;
    QString folder_;
    QStringList names_;
    bool loading_ = false;
};

}  // namespace lumora::app
