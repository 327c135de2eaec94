// How a section asks the user for folders.
//
// `pick` shows a chooser of folders only whose accept button reads the request's label, letting
// the user choose several at once where the request allows it, and answers once on the GUI
// thread: the chosen folders' URLs in the chooser's order, or none when the user cancelled.
//
// `FolderDialogPicker` hands the request to the view (the kit's FolderDialog), which shows its
// own chooser (its `sheet`) and reports back through `chosen` or `cancelled`: one folder per
// pick, since that chooser chooses one. A request made while one is open replaces it, and the
// earlier one is answered with none. The chooser opens in `startFolder`: the one given (the home
// folder, the sandbox home in test mode), else the user's home folder, which "~" stands for in a
// typed path. `PortalFolderPicker` (its own header) asks the desktop portal instead.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>

#include "app/shell/desktop/FolderSheet.h"

namespace lumora::app {

class Dispatcher;

struct FolderRequest {
    QString acceptLabel;
    bool multiple = false;
};

class FolderPicker {
  public:
    using Answer = std::function<void(std::optional<QList<QUrl>>)>;
    virtual ~FolderPicker() = default;
    virtual void pick(const FolderRequest& request, Answer answer) = 0;
};

// The local path of a chosen folder's URL, as given (not percent-encoded); none for a URL that is
// not a local file.
std::optional<std::string> localFolderPath(const QUrl& url);

class FolderDialogPicker : public QObject, public FolderPicker {
    Q_OBJECT
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)
    Q_PROPERTY(QObject* sheet READ sheet CONSTANT)

  public:
    // `dispatcher` outlives this object: the chooser's file system questions run there.
    explicit FolderDialogPicker(Dispatcher& dispatcher, std::string startFolder = {},
                                QObject* parent = nullptr);

    QUrl startFolder() const;
    QObject* sheet() { return &sheet_; }
    void pick(const FolderRequest& request, Answer answer) override;
    Q_INVOKABLE void chosen(const QUrl& folder);
    Q_INVOKABLE void cancelled();

  signals:
    // The view opens its dialog with this accept label.
    void requested(const QString& acceptLabel);

  private:
    void answer(std::optional<QList<QUrl>> folders);
    Answer pending_;
    std::string startFolder_;
    FolderSheet sheet_;
};

}  // namespace lumora::app
