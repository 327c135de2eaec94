#include "app/shell/model/FileManagerToast.h"

#include <QPointer>
#include <QUrl>

#include <memory>

#include "app/kit/text/Lumora.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"

namespace lumora::app {

namespace {
void sayNotShown(AppModel& app) {
    app.showToast(Lumora::tr("Не удалось показать в папке: нет файлового менеджера").toStdString(),
                  ToastKind::failure);
}

void sayTrashNotOpened(AppModel& app) {
    app.showToast(Lumora::tr("Не удалось открыть Корзину: нет файлового менеджера").toStdString(),
                  ToastKind::failure);
}
}  // namespace

bool revealInFileManager(AppModel& app, std::vector<std::string> paths) {
    if (paths.empty()) return false;
    // The file manager may refuse only later, the folder failing to open too: said then.
    QPointer<AppModel> later(&app);
    if (app.environment().workspace.reveal(std::move(paths), [later] {
            if (later) sayNotShown(*later);
        }))
        return true;
    sayNotShown(app);
    return false;
}

bool openTrashFolders(AppModel& app, const std::vector<std::string>& folders) {
    // Said once for the whole request, whether a folder is refused at once or its opener fails
    // only later.
    auto said = std::make_shared<bool>(false);
    QPointer<AppModel> later(&app);
    auto sayOnce = [said, later] {
        if (later && !std::exchange(*said, true)) sayTrashNotOpened(*later);
    };
    bool opened = true;
    for (const std::string& folder : folders) {
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(folder));
        opened =
            app.environment().workspace.openURL(url.toString().toStdString(), sayOnce) && opened;
    }
    if (!opened) sayOnce();
    return opened;
}

}  // namespace lumora::app
