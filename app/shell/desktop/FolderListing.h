// The folders one folder holds, as the folder chooser lists them: not hidden ones, by name in the
// order the other lists show names (`standardSortKey`: the user's language, numbers by value).
// The folder may sit on a file system that stopped answering (a network home whose server went
// away), so it is read on a detached thread of the dispatcher (`DetachedReads`, one read out per
// folder): the list is empty and `loading` until the answer comes, and an answer for a folder no
// longer shown changes nothing. It is read anew each time it is shown. What the read asks a mount
// (opening the folder, where a link in it leads) is asked bounded (`MountResponsiveness`): a
// folder whose mount does not answer is listed empty, and a link whose mount does not answer left
// out, both `notAnswering`; so no one entry holds the read. GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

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
    // One read of a folder: its folders' names, and whether some mount did not answer.
    struct Read {
        QStringList names;
        bool notAnswering = false;
    };

    // `dispatcher` outlives this object.
    explicit FolderListing(Dispatcher& dispatcher, QObject* parent = nullptr);

    // Lists the folders in `folder` (a local path), dropping the list shown.
    void show(const QString& folder);
    // Drops the list, for a chooser that closed.
    void clear();
    bool loading() const { return loading_; }
    // Whether the folder, or where some link in it leads, did not answer.
    bool notAnswering() const { return notAnswering_; }
    // The folders listed, for the view.
    KeyedRows<FolderEntryRow>& rows() { return rows_; }
    const KeyedRows<FolderEntryRow>& rows() const { return rows_; }

  signals:
    void loadingChanged();
    void notAnsweringChanged();

  private:
    void take(const QString& folder, const Read& read);
    void setLoading(bool loading);
    void setNotAnswering(bool notAnswering);

    DetachedReads reads_;
    KeyedRows<FolderEntryRow> rows_;
    QString folder_;
    bool loading_ = false;
    bool notAnswering_ = false;
};

}  // namespace lumora::app
