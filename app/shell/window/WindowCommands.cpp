/*
 * Keeps one fixed table of commands and answers from it: rows for QML, whether an id can run now,
 * and running it. An id is looked up in the table on each call, and the entry's optional section
 * decides the path: with a section the model selects it, without one the updates controller is
 * asked to check.
 */
#include "app/shell/window/WindowCommands.h"

#include <QKeySequence>
#include <QtGlobal>

#include "app/kit/controls/RowValue.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/ShellText.h"
#include "app/shell/updates/AppUpdates.h"

namespace lumora::app {
WindowCommands::WindowCommands(AppModel* app, QObject* parent) : QObject(parent), app_(app) {}

const std::vector<WindowCommand>& WindowCommands::all() {
    // Built once on the first call and never changed, so the pointers that find() hands out stay
    // valid.
    static const std::vector<WindowCommand> commands = {
        {"checkForUpdates", QT_TRANSLATE_NOOP("Lumora", "Проверить обновления…"), "", "",
         std::nullopt},
        {"settings", QT_TRANSLATE_NOOP("Lumora", "Настройки…"), "Ctrl+,", "", AppSection::settings},
        {"junk", QT_TRANSLATE_NOOP("Lumora", "Сборка мусора"), "Ctrl+1",
         QT_TRANSLATE_NOOP("Lumora", "Раздел"), AppSection::junk},
        {"largeFiles", QT_TRANSLATE_NOOP("Lumora", "Большие файлы"), "Ctrl+2",
         QT_TRANSLATE_NOOP("Lumora", "Раздел"), AppSection::largeFiles},
        {"uninstaller", QT_TRANSLATE_NOOP("Lumora", "Деинсталлятор"), "Ctrl+3",
         QT_TRANSLATE_NOOP("Lumora", "Раздел"), AppSection::uninstaller},
        {"disk", QT_TRANSLATE_NOOP("Lumora", "Хранилище"), "Ctrl+4",
         QT_TRANSLATE_NOOP("Lumora", "Раздел"), AppSection::disk},
        {"privacy", QT_TRANSLATE_NOOP("Lumora", "Приватность"), "Ctrl+5",
         QT_TRANSLATE_NOOP("Lumora", "Раздел"), AppSection::privacy},
    };
    return commands;
}

QStringList WindowCommands::quitKeys() {
    QStringList keys;
    // Keys are compared as portable text, which is the same in every interface language.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Quit))
        if (!key.isEmpty()) keys << key.toString(QKeySequence::PortableText);
    const QString ctrlQ = QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::PortableText);
    // Ctrl+Q is added whenever the list lacks it, even if the platform names some other quit key.
    if (!keys.contains(ctrlQ)) keys << ctrlQ;
    keys.removeDuplicates();
    return keys;
}

QList<WindowCommandRow> WindowCommands::commandRows() {
    QList<WindowCommandRow> list;
    // QT_TRANSLATE_NOOP only marks the table's texts, so they are translated here, on each call.
    for (const WindowCommand& command : all())
        list << WindowCommandRow{.id = qtext(command.id),
                                 .title = translated(command.title),
                                 .shortcut = qtext(command.shortcut),
                                 .menu = translated(command.menu)};
    return list;
}

QVariantList WindowCommands::commands() const {
    return rowValues(commandRows());
}

const WindowCommand* WindowCommands::find(const QString& id) {
    for (const WindowCommand& command : all())
        if (qtext(command.id) == id) return &command;
    return nullptr;
}

bool WindowCommands::isEnabled(const QString& id) {
    const WindowCommand* command = find(id);
    if (!command || !app_) return false;
    // Returning here keeps updates() untouched for section commands.
    if (command->section) return true;
    return app_->updates().controller() != nullptr;
}

void WindowCommands::trigger(const QString& id) {
    // This check also guarantees that the entry, app_ and, for a command without a section, the
    // controller are not null below.
    if (!isEnabled(id)) return;
    const WindowCommand* command = find(id);
    if (command->section)
        app_->select(*command->section);
    else
        app_->updates().controller()->checkForUpdates();
}

}  // namespace lumora::app
