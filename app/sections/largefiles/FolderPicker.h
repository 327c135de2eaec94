// How the large files section asks the user for one folder to search.
//
// `pick` shows a chooser of folders only, one at a time, whose accept button reads
// `acceptLabel`, and answers once on the GUI thread: the chosen folder's path, or none when the
// user cancelled. `FolderDialogPicker` hands the request to the view, which shows the platform's
// folder dialog and reports back through `chosen` or `cancelled`; a request made while one is
// open replaces it, and the earlier one is answered with none. The dialog opens in
// `startFolder` when one is set (the sandbox home in test mode).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace lumora::app {

class FolderPicker {
  public:
    using Answer = std::function<void(std::optional<std::string>)>;
    virtual ~FolderPicker() = default;
    virtual void pick(const QString& acceptLabel, Answer answer) = 0;
};

class FolderDialogPicker : public QObject, public FolderPicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the large files section")
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)

  public:
    explicit FolderDialogPicker(std::string startFolder = {}, QObject* parent = nullptr);

    QUrl startFolder() const;
    void pick(const QString& acceptLabel, Answer answer) override;
    Q_INVOKABLE void chosen(const QUrl& folder);
    Q_INVOKABLE void cancelled();

  signals:
    // The view opens its dialog with this accept label.
    void requested(const QString& acceptLabel);

  private:
    void answer(std::optional<std::string> folder);
    Answer pending_;
    std::string startFolder_;
};

}  // namespace lumora::app
