// The application's commands: check for updates, settings (Ctrl+",") and the menu "Раздел"
// with the first five sections on Ctrl+"1" to Ctrl+"5"; the startup-items section has no
// command. There is no command for a new window.
//
// Linux desktops have no application menu bar of the kind these commands live in on a Mac: the
// window offers them as its keyboard shortcuts, with Ctrl in place of Command, and the same
// titles and rules. Without an application model (the rules database failed to open) every
// command is disabled and does nothing. Deciding whether "Проверить обновления…" is enabled
// reads the software updates, which makes them on first use. The desktop's quit key closes the
// window, whatever it shows, as its close button does.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <string_view>
#include <vector>

#include "app/kit/theme/AppSection.h"
#include "app/shell/window/WindowRows.h"

namespace lumora::app {

class AppModel;

struct WindowCommand {
    std::string_view id;  // "checkForUpdates", "settings" or a section's raw value
    std::string_view title;
    std::string_view shortcut;  // empty: none
    std::string_view menu;      // empty: the application menu
    std::optional<AppSection> section;
};

class WindowCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    Q_PROPERTY(QVariantList commands READ commands CONSTANT)

  public:
    // `app` is none when the database failed to open.
    explicit WindowCommands(AppModel* app, QObject* parent = nullptr);

    static const std::vector<WindowCommand>& all();
    // The desktop's quit keys, each once: the platform's, and Ctrl+Q, which Linux desktops quit
    // with, where the platform names none (as without a desktop's theme).
    static QStringList quitKeys();
    // Each command: id, title, shortcut and menu.
    static QList<WindowCommandRow> commandRows();
    QVariantList commands() const;  // the command rows as values, for QML
    Q_INVOKABLE bool isEnabled(const QString& id);
    Q_INVOKABLE void trigger(const QString& id);

  private:
    static const WindowCommand* find(const QString& id);

    AppModel* app_;
};

}  // namespace lumora::app
