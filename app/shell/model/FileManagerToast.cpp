#include "app/shell/model/FileManagerToast.h"

#include <QPointer>
#include <QUrl>

#include "app/kit/text/Lumora.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"

namespace lumora::app {

namespace {
void sayNotShown(AppModel& app) {
    app.showToast(Lumora::tr("Не удалось показать в папке: нет файлового менеджера").toStdString(),
                  ToastKind::failure);
}
}  // namespace

bool revealInFileManager(AppModel& app, const std::vector<std::string>& paths) {
    if (paths.empty()) return false;
    // The file manager may refuse only later, the folder failing to open too: said then.
    QPointer<AppModel> later(&app);
    if (app.environment().workspace.reveal(paths, [later] {
            if (later) sayNotShown(*later);
        }))
        return true;
    sayNotShown(app);
    return false;
}

bool openTrashFolders(AppModel& app, const std::vector<std::string>& folders) {
    bool opened = true;
    for (const std::string& folder : folders) {
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(folder));
        opened = app.environment().workspace.openURL(url.toString().toStdString()) && opened;
    }
    if (!opened)
        app.showToast(
            Lumora::tr("Не удалось открыть Корзину: нет файлового менеджера").toStdString(),
            ToastKind::failure);
    return opened;
}

}  // namespace lumora::app
