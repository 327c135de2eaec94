#include "app/shell/window/WindowCommands.h"

#include <QVariantMap>

#include "app/shell/model/AppModel.h"
#include "app/shell/updates/AppUpdates.h"
#include "app/shell/model/ShellText.h"

namespace lumora::app {
WindowCommands::WindowCommands(AppModel* app, QObject* parent) : QObject(parent), app_(app) {}

const std::vector<WindowCommand>& WindowCommands::all() {
    static const std::vector<WindowCommand> commands = {
        {"checkForUpdates", "Проверить обновления…", "", "", std::nullopt},
        {"settings", "Настройки…", "Ctrl+,", "", AppSection::settings},
        {"junk", "Сборка мусора", "Ctrl+1", "Раздел", AppSection::junk},
        {"largeFiles", "Большие файлы", "Ctrl+2", "Раздел", AppSection::largeFiles},
        {"uninstaller", "Деинсталлятор", "Ctrl+3", "Раздел", AppSection::uninstaller},
        {"disk", "Хранилище", "Ctrl+4", "Раздел", AppSection::disk},
        {"privacy", "Приватность", "Ctrl+5", "Раздел", AppSection::privacy},
    };
    return commands;
}

QVariantList WindowCommands::commands() const {
    QVariantList list;
    for (const WindowCommand& command : all())
        list.append(QVariantMap{{"id", qtext(command.id)},
                                {"title", translated(command.title, "WindowCommands")},
                                {"shortcut", qtext(command.shortcut)},
                                {"menu", translated(command.menu, "WindowCommands")}});
    return list;
}

const WindowCommand* WindowCommands::find(const QString& id) {
    for (const WindowCommand& command : all())
        if (qtext(command.id) == id) return &command;
    return nullptr;
}

bool WindowCommands::isEnabled(const QString& id) {
    const WindowCommand* command = find(id);
    if (!command || !app_) return false;
    if (command->section) return true;
    return app_->updates().controller() != nullptr;
}

void WindowCommands::trigger(const QString& id) {
    if (!isEnabled(id)) return;
    const WindowCommand* command = find(id);
    if (command->section)
        app_->select(*command->section);
    else
        app_->updates().controller()->checkForUpdates();
}

}  // namespace lumora::app
