// A folder picker through the desktop portal, where several folders can be chosen at once.
//
// A request becomes one org.freedesktop.portal.FileChooser.OpenFile call on the session bus
// with `directory` true, `multiple` as the request says, `modal` true and the request's label
// as `accept_label`, and the start folder, when one is set, as `current_folder`; the portal
// answers on its request object's Response signal: 0 with "uris"
// is a choice (the URIs in the chooser's order), anything else a cancel. Where no portal takes
// the call (no session bus, no such service, an error reply), the request goes to Qt's folder
// dialog instead, one folder per pick, through the view as `FolderDialogPicker` does. A request
// made while one is open replaces it, and the earlier one is answered with none. GUI thread only.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

#include "app/shell/desktop/FolderPicker.h"

namespace lumora::app {

class PortalFolderPicker : public FolderDialogPicker {
    Q_OBJECT

  public:
    // `dispatcher` outlives this object.
    PortalFolderPicker(Dispatcher& dispatcher, QDBusConnection bus, std::string startFolder = {},
                       QObject* parent = nullptr);
    // The picker of the user's session bus.
    static std::shared_ptr<PortalFolderPicker> session(Dispatcher& dispatcher,
                                                       std::string startFolder = {});

    void pick(const FolderRequest& request, Answer answer) override;

  private slots:
    void portalAnswered(uint response, const QVariantMap& results);

  private:
    QString requestPath(const QString& token) const;
    void listen(const QString& path);
    void stopListening();
    void finish(std::optional<QList<QUrl>> folders);

    QDBusConnection bus_;
    QString listening_;
    Answer portalPending_;
    int requests_ = 0;
};

}  // namespace lumora::app
