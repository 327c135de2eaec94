// The folders one folder holds, as the folder chooser lists them: not hidden ones, by name in the
// order the other lists show names (`standardSortKey`: the user's language, numbers by value).
// The folder may sit on a file system that stopped answering (a network home whose server went
// away), so it is read on a detached thread of the dispatcher (`DetachedReads`, one read out per
// folder): the list is empty and `loading` until the answer comes, and an answer for a folder no
// longer shown changes nothing. It is read anew each time it is shown. What the read asks a mount
// (opening the folder, where a link in it leads) is asked bounded (`MountResponsiveness`): a
// folder whose mount does not answer is listed empty and `notAnswering`, and a link whose mount
// does not answer is left out and named among the `unchecked`; so no one entry holds the read.
// Each disk that did not answer is known by its mount point. GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

#include "app/kit/controls/KeyedListModel.h"
#include "app/shell/runtime/DetachedReads.h"

namespace lumora::app {

class Dispatcher;

// One folder listed.
struct FolderEntryRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(QUrl fileUrl MEMBER fileUrl)

  public:
    QString key;  // its path
    QString fileName;
    QUrl fileUrl;
    bool operator==(const FolderEntryRow&) const = default;
};

class FolderListing : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool notAnswering READ notAnswering NOTIFY notAnsweringChanged)

  public:
    // Entries that could not be checked: links into the disk at `mount`, which did not answer.
    struct Unchecked {
        QString mount;
        QStringList names;
        bool operator==(const Unchecked&) const = default;
    };
    // One read of a folder: its folders' names, the folder's own disk when it did not answer,
    // and the links that could not be checked, by disk.
    struct Read {
        QStringList names;
        std::optional<QString> silentMount;
        QList<Unchecked> unchecked;
    };

    // `dispatcher` outlives this object.
    explicit FolderListing(Dispatcher& dispatcher, QObject* parent = nullptr);

    // Lists the folders in `folder` (a local path), dropping the list shown.
    void show(const QString& folder);
    // Drops the list, for a chooser that closed.
    void clear();
    bool loading() const { return loading_; }
    // Whether the folder's own disk did not answer, and that disk's mount point.
    bool notAnswering() const { return silentMount_.has_value(); }
    QString silentMount() const { return silentMount_.value_or(QString()); }
    // The links of the folder that could not be checked, by disk in the order of
    // the disks' names.
    const QList<Unchecked>& unchecked() const { return unchecked_; }
    // The folders listed, for the view.
    KeyedRows<FolderEntryRow>& rows() { return rows_; }
    const KeyedRows<FolderEntryRow>& rows() const { return rows_; }

  signals:
    void loadingChanged();
    // `notAnswering`, `silentMount` or `unchecked` changed.
    void notAnsweringChanged();

  private:
    void take(const QString& folder, const Read& read);
    void setLoading(bool loading);
    void setSilence(std::optional<QString> silentMount, QList<Unchecked> unchecked);

    DetachedReads reads_;
    KeyedRows<FolderEntryRow> rows_;
    QString folder_;
    bool loading_ = false;
    std::optional<QString> silentMount_;
    QList<Unchecked> unchecked_;
};

}  // namespace lumora::app
