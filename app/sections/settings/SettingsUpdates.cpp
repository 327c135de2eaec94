/*
 * Builds the rows of the updates and "Программа" cards from the application's update objects and
 * carries the user's actions back to them. No row is cached: each read of a card asks the objects
 * again, and the objects' change signals are forwarded as one signal that makes QML re-read both
 * cards. Which rows appear is decided by the settings helpers, and the switches here only fill in
 * their texts and state. A switch flip comes back by the same identifier its row was given.
 */
#include "app/sections/settings/SettingsUpdates.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/kit/text/Lumora.h"
#include "app/sections/settings/AboutRows.h"
#include "app/sections/settings/SettingsCard.h"
#include "app/sections/settings/SettingsRows.h"
#include "app/sections/settings/UpdateRows.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/updates/AppUpdates.h"
#include "app/shell/updates/RulesUpdates.h"
#include "engine/rules/Database.h"

namespace lumora::app {
namespace {

// Takes text that callers marked with QT_TRANSLATE_NOOP: the macro only lets the translation tools
// find the literal, and the lookup happens here at run time, in the language then in use.
QString localized(const char* text) {
    return Lumora::tr(text);
}

// Identifiers and symbol names go through Latin-1, so they must stay plain ASCII; titles and
// subtitles are Cyrillic and must go through localized. A null subtitle gives an empty one, as the
// automatic check row does.
UpdateCardRow switchRow(const char* id, const char* symbol, const char* title, const char* subtitle,
                        bool isOn) {
    return {.kind = QStringLiteral("switch"),
            .id = QString::fromLatin1(id),
            .symbol = QString::fromLatin1(symbol),
            .title = localized(title),
            .subtitle = subtitle ? localized(subtitle) : QString(),
            .isOn = isOn};
}

}  // namespace

void SettingsUpdates::setModel(SettingsModel* model) {
    if (model == model_) return;
    if (model_) {
        // The null signal and slot act as wildcards, dropping every connection from that object to
        // this one. A connection added below to either object is therefore covered here; one to a
        // third object needs its own line.
        disconnect(&model_->app().updates(), nullptr, this, nullptr);
        disconnect(&model_->app().rulesUpdates(), nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        AppUpdates& updates = model_->app().updates();
        RulesUpdates& rules = model_->app().rulesUpdates();
        // Setters are not answered with a signal from this class: a flip made in setSwitch reaches
        // the cards through these connections too.
        connect(&updates, &AppUpdates::automaticallyChecksChanged, this, &SettingsUpdates::changed);
        connect(&updates, &AppUpdates::automaticallyInstallsChanged, this,
                &SettingsUpdates::changed);
        connect(&rules, &RulesUpdates::isEnabledChanged, this, &SettingsUpdates::changed);
        connect(&rules, &RulesUpdates::pendingChanged, this, &SettingsUpdates::changed);
        connect(&rules, &RulesUpdates::newerLevelChanged, this, &SettingsUpdates::changed);
    }
    // Emitted after the new model is in place, because handlers may read the cards at once. A null
    // model also emits both, which empties the cards.
    emit modelChanged();
    emit changed();
}

QVariantList SettingsUpdates::updatesCard() const {
    if (!model_) return {};
    AppModel& app = model_->app();
    const AppUpdates& updates = app.updates();
    const UpdateController* controller = updates.controller();
    QList<UpdateCardRow> rows;
    // With an updater and a rules configuration this yields check, install, rules and checkNow;
    // with the configuration alone, just rules.
    for (settings::UpdateRow row :
         settings::updateRows(controller != nullptr, app.rulesConfiguration().has_value())) {
        switch (row) {
            case settings::UpdateRow::check:
                rows.append(
                    switchRow("settings.updates.check", "arrow.triangle.2.circlepath",
                              QT_TRANSLATE_NOOP("Lumora", "Проверять обновления автоматически"),
                              nullptr, updates.automaticallyChecks()));
                break;
            case settings::UpdateRow::install:
                rows.append(switchRow(
                    "settings.updates.install", "arrow.down.circle",
                    QT_TRANSLATE_NOOP("Lumora", "Устанавливать обновления автоматически"),
                    QT_TRANSLATE_NOOP(
                        "Lumora", "Загружаются в фоне и ставятся, когда вы закрываете программу"),
                    updates.automaticallyInstalls()));
                break;
            case settings::UpdateRow::rules:
                rows.append(
                    switchRow("settings.updates.rules", "cylinder.split.1x2",
                              QT_TRANSLATE_NOOP("Lumora", "Обновлять базу правил автоматически"),
                              QT_TRANSLATE_NOOP(
                                  "Lumora", "Новые правила начинают работать после перезапуска"),
                              app.rulesUpdates().isEnabled()));
                break;
            case settings::UpdateRow::checkNow:
                rows.append({.kind = QStringLiteral("checkNow"),
                             .id = QStringLiteral("settings.updates.checkNow"),
                             .title = Lumora::tr("Проверить сейчас"),
                             .subtitle = settings::lastCheckSubtitle(
                                 controller->lastUpdateCheckDate(), QLocale(), zone_),
                             .button = Lumora::tr("Проверить")});
                break;
        }
    }
    // Dividers are added last, so the loop handles real rows only; four rows with dividers between
    // them make seven pieces.
    return settings::separated(rows);
}

QVariantList SettingsUpdates::aboutCard() const {
    if (!model_) return {};
    AppModel& app = model_->app();
    const RulesUpdates& rules = app.rulesUpdates();
    const engine::Database& database = *app.database();
    QList<UpdateCardRow> rows;
    // The two flags mirror the optionals read in the loop: a downloaded database waiting for a
    // restart, and newer rules that need a newer program.
    for (settings::AboutRow row :
         settings::aboutRows(rules.pending().has_value(), rules.newerLevel().has_value())) {
        switch (row) {
            case settings::AboutRow::database:
                rows.append(
                    {.kind = QStringLiteral("database"),
                     .symbol = QStringLiteral("cylinder.split.1x2"),
                     .title = Lumora::tr("База правил"),
                     .subtitle = settings::databaseCounts(database.ruleCount(), database.appCount(),
                                                          QLocale()),
                     .value =
                         Lumora::tr("Версия %1").arg(QString::fromStdString(database.version()))});
                break;
            case settings::AboutRow::pending:
                // Dereferencing pending() relies on aboutRows giving this row only when its first
                // flag is true.
                rows.append({.kind = QStringLiteral("pending"),
                             .id = QStringLiteral("settings.rules.restart"),
                             .symbol = QStringLiteral("arrow.down.circle"),
                             .title = Lumora::tr("Загружена база правил %1")
                                          .arg(QString::fromStdString(*rules.pending())),
                             .subtitle = Lumora::tr("Она начнёт работать после перезапуска"),
                             .button = Lumora::tr("Перезапустить")});
                break;
            case settings::AboutRow::newer:
                // The row itself does not depend on the updater, but its button does: without a
                // controller checkForUpdates would do nothing, so the button text stays empty.
                rows.append(
                    {.kind = QStringLiteral("newer"),
                     .id = QStringLiteral("settings.rules.updateApp"),
                     .symbol = QStringLiteral("sparkles"),
                     .title = Lumora::tr("Есть новые правила"),
                     .subtitle = Lumora::tr("Они требуют новой версии программы"),
                     .button = app.updates().controller() ? Lumora::tr("Обновить") : QString()});
                break;
        }
    }
    return settings::separated(rows);
}

// The identifiers must match those given in updatesCard. For example, "settings.updates.rules"
// with on true while the rules updates are off enables them and clicks; a second identical call
// returns early, silent.
void SettingsUpdates::setSwitch(const QString& id, bool on) {
    if (!model_) return;
    AppModel& app = model_->app();
    AppUpdates& updates = app.updates();
    RulesUpdates& rules = app.rulesUpdates();
    if (id == QLatin1String("settings.updates.check")) {
        if (on == updates.automaticallyChecks()) return;
        updates.setAutomaticallyChecks(on);
    } else if (id == QLatin1String("settings.updates.install")) {
        if (on == updates.automaticallyInstalls()) return;
        updates.setAutomaticallyInstalls(on);
    } else if (id == QLatin1String("settings.updates.rules")) {
        if (on == rules.isEnabled()) return;
        rules.setEnabled(on);
    } else {
        // An unknown identifier changes nothing and must not reach the click below.
        return;
    }
    app.sound().play(SoundCue::click);
}

void SettingsUpdates::checkForUpdates() {
    if (!model_) return;
    // The controller is looked up on each call, and none is a normal state.
    if (UpdateController* controller = model_->app().updates().controller())
        controller->checkForUpdates();
}

void SettingsUpdates::restart() {
    if (model_) model_->app().relaunch();
}

}  // namespace lumora::app
