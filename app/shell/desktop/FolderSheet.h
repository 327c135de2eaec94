// What the folder chooser's sheet shows and does: the folder shown with the folders it holds
// (`FolderListing`), the listed folder chosen, and the path the user types.
//
// A typed path names a folder as an absolute path, "~" or "~/…" in the start folder, else a path
// from the folder shown (".." from a folder removed meanwhile still names its parent). Whether it
// names an existing folder is asked on a detached thread of the dispatcher, since it may lie on a
// file system that stopped answering: the sheet goes on meanwhile, and only the latest question
// is acted on, once its answer comes: Enter (`open`) shows that folder, the accept button
// (`accept`) answers it, and a path that names no folder is `refused` (the text as typed), as is
// one whose mount does not answer (asked bounded: `MountResponsiveness`); the path field then
// shows the folder shown again, above its list, and the caption names the path refused. Editing
// the path drops the question out. The accept button answers the folder chosen in the list, else
// the folder shown, when the path was not edited, judged the same way (refused by its path).
// `refusal` is the caption under the path field: why a path was refused, that the folder
// shown's disk does not answer, or which of its entries could not be checked because the disk
// a link leads to does not answer (the folder itself lists and opens). A disk is named as the
// storage browser names a mount's row: by its mount point's last component. GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

#include "app/shell/desktop/FolderListing.h"
#include "app/shell/desktop/FolderQuestion.h"
#include "app/shell/runtime/DetachedReads.h"

namespace lumora::app {

class Dispatcher;

// The cleaned absolute path a typed path names (`start` standing for "~", `shown` the folder it is
// taken from); empty for an empty text. Asks no file system.
QString typedFolderPath(const QString& typed, const QString& shown, const QString& start);

class FolderSheet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(QString shownPath READ shownPath NOTIFY folderChanged)
    Q_PROPERTY(QUrl chosen READ chosen NOTIFY chosenChanged)
    Q_PROPERTY(bool refusing READ refusing NOTIFY refusedChanged)
    Q_PROPERTY(QString refused READ refused NOTIFY refusedChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusedChanged)
    Q_PROPERTY(QObject* folders READ folders CONSTANT)

  public:
    // `dispatcher` outlives this object; `start` is the local path "~" stands for.
    FolderSheet(Dispatcher& dispatcher, QString start, QObject* parent = nullptr);

    QUrl folder() const { return folder_; }
    QString shownPath() const { return folder_.toLocalFile(); }
    QUrl chosen() const { return chosen_; }
    // Whether a typed path was refused or the folder shown does not answer, and the text typed.
    bool refusing() const;
    QString refused() const { return refused_.value_or(QString()); }
    // The caption, in the interface language; empty when there is nothing to say.
    QString refusal() const;
    QObject* folders() { return &listing_.rows(); }
    FolderListing& listing() { return listing_; }

    // Shows `folder` (a local file URL), nothing chosen, nothing refused.
    Q_INVOKABLE void show(const QUrl& folder);
    Q_INVOKABLE void choose(const QUrl& folder);
    // Enter in the path field: shows the folder `typed` names once it is known to be one.
    Q_INVOKABLE void open(const QString& typed);
    // The folder shown's parent, once it is known to be a folder.
    Q_INVOKABLE void up();
    // The accept button with `typed` in the path field.
    Q_INVOKABLE void accept(const QString& typed);
    // The path field was edited.
    Q_INVOKABLE void edited();
    // The sheet closed: drops the list and the question out.
    Q_INVOKABLE void close();

  signals:
    void folderChanged();
    // A folder was shown, the one shown before or another, or a typed path was refused: the path
    // field shows the folder shown's path again.
    void shown();
    void chosenChanged();
    void refusedChanged();
    // The folder the accept button answers.
    void accepted(const QUrl& folder);

  private:
    enum class Purpose { open, up, accept };
    struct Question {
        QString path;
        QString typed;
        Purpose purpose;
    };
    void judge(const QString& typed, Purpose purpose);
    void judged(const QString& path, const FolderAnswer& answer);
    void setChosen(const QUrl& folder);
    // `silentMount`: the mount point of the disk that did not answer; empty for no such folder.
    void setRefused(std::optional<QString> typed, const QString& silentMount = {});
    // Refuses `typed`, the path field showing the folder shown again.
    void refuse(const QString& typed, const QString& silentMount = {});

    QString start_;
    DetachedReads reads_;
    FolderListing listing_;
    QUrl folder_;
    QUrl chosen_;
    std::optional<QString> refused_;
    QString refusedMount_;  // the disk that did not answer; empty for no such folder
    std::optional<Question> question_;
};

}  // namespace lumora::app
